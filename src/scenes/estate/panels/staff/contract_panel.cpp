/*
 * Fills the contract window with a hidden page for each person who can be hired, showing the work,
 * the length of the contract, the price and the purse. The position in the staff array ties
 * everything together: it picks the text in kOffers and is the index that the Hire button passes
 * to AcceptPanel. The price is read from staff.toml once and goes both to the page and to the
 * manager's contracts, so the two agree.
 */
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "estate/staff/employee_manager.h"
#include "estate/staff/staff_member.h"
#include "foundation/hud/stock_label.h"
#include "foundation/keys.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/staff/staff_panels.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using art::Role;

// The rows of kOffers are matched to the staff by position alone. Swapping two of them would show
// one person's text above another's price, so their order must be that of the array given to
// AddContractPanel.
struct Offer {
  Role role;
  // Becomes the name of the Hire button, not a text on the page.
  const char* accept;
  Text name;
  Text work;
};

// clang-format off
constexpr Offer kOffers[] = {
    {Role::kArchitect, "ArchitectAcceptPanel", "Architect"_t,
     "Raises the buildings of your school and farm, one at a time, from nails, wood and iron that the forum sells."_t},
    {Role::kBlacksmith, "BlacksmithAcceptPanel", "Blacksmith"_t,
     "Forges weapons and armour from your materials. He needs a forge, which the architect builds."_t},
    {Role::kDoctore, "DoctoreAcceptPanel", "Doctore"_t,
     "Offers upgrades for the whole school. What you buy from him stays when he leaves."_t},
    {Role::kTrader, "TraderAcceptPanel", "Trader"_t,
     "Trades with your money and returns it in the morning, most often with a profit."_t},
    {Role::kBandit, "BanditAcceptPanel", "Bandit"_t,
     "Prowls the town at no further cost. Four nights in five he brings back an item."_t},
    {Role::kMedic, "MediscusAcceptPanel", "Medic"_t,
     "Treats the wounds of one gladiator each day, at no further cost."_t}};
// clang-format on

void FillPage(const art::Box& page, const Offer& offer, float price, std::function<void()> accept) {
  const art::Box person = page.Row(14);
  art::AddMedallion(person, art::PersonIcon(offer.role), 112);
  const art::Box words = person.Column(4).Grow();
  words.Heading(offer.name.english);
  words.Text(offer.work.english);

  const art::Box terms = page.Card();
  art::AddStat(terms, Glyph::kMoon, "Nights under contract", Plain(StaffMember::kContractNights));
  art::AddStat(terms, Glyph::kCoin, "Price, paid once", Plain(price));
  terms.Rule();
  // The price and the nights are written once, when the page is built. The purse is given no value
  // here; a StockLabel bound to the money stock is put on it instead.
  art::AddStat(terms, Glyph::kBag, "Purse").Owner().Add<StockLabel>(keys::kMoney);
  page.Actions().Primary("Hire", {offer.accept, std::move(accept)}, Glyph::kScroll).MinSize(180, 42);
}

}  // namespace

void AddContractPanel(const Estate& estate, EmployeeManager& employer,
                      const std::array<StaffMember*, 6>& staff) {
  const DataNode prices = DataNode::Load(AssetPath("data/staff.toml"));
  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.contractPanel), "Contract",
                     art::Call<&PlayerController::CloseContractPanelButton>(estate.player), 470);
  for (size_t i = 0; i < staff.size(); ++i) {
    // The tag serves twice, as the key of the price in staff.toml and as the start of the page's
    // name, so renaming a tag means renaming its key in the data.
    const std::string& kind = staff[i]->Owner().Tag();
    const float price = prices[kind].AsFloat();
    const art::Box page = window.body.Column(10).Named(kind + "Contract").Hidden();
    // The index is copied into the handler, while the manager is held by reference and has to
    // outlive the window.
    FillPage(page, kOffers[i], price, [&employer, i] { employer.AcceptPanel(i); });
    employer.contracts.push_back({*staff[i], page, price});
  }
}

}  // namespace lanista::scenes
