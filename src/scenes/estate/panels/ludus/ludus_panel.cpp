/*
 * Makes the school's desk usable and builds its window: three tabs over a stack of three pages,
 * two equipment shops and the roster of gladiators. The shops come from one builder, fed with a
 * chain of steps from a data file, a list of pictured pieces and the four places in the yard. All
 * cards are built up front and stored in the managers, so that later changes are a matter of
 * showing and hiding. StrengthBuyPanel also holds the marks and pages of the other two tabs.
 */
#include "scenes/estate/panels/ludus/ludus_panel.h"

#include "art/items/portrait.h"
#include "art/people/people.h"
#include "art/training/training_pieces.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/physics/collider.h"
#include "foundation/items/item_info.h"
#include "foundation/messages/hover_tooltip.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/ludus/equipment_shop.h"
#include "gladiators/ludus/my_gladiator_manager.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Call;
using art::Glyph;

// Height of the stack that all three pages share, so switching tabs does not resize the window.
constexpr float kPageHeight = 330;

struct Piece {
  // Ends the name of its buttons: "BuySlot1CursedPuppet".
  const char* id;
  const char* name;
  Sprite picture;
};

// The lambda copies the model, so drawing the portrait does not depend on this call's parameter
// still being alive.
template <class Model>
Piece Pictured(const char* id, const char* name, Model model) {
  return {id, name, Sprite([model] { return art::Portrait(*art::TrainingPieceMesh(model), {}, 192); })};
}

// The order matters: a piece is paired with the step at the same position in the data file's
// "strength" chain. AddShopPage compares only the counts, so a swapped pair would show the wrong
// picture over a price.
std::vector<Piece> StrengthPieces() {
  using enum art::StrengthPiece;
  return {Pictured("CursedPuppet", "Cursed puppet", kCursedPuppet),
          Pictured("WoodDummy", "Wooden dummy", kWoodDummy), Pictured("SadDummy", "Sad dummy", kSadDummy),
          Pictured("ChainedPuppet", "Chained puppet", kChainedPuppet),
          Pictured("PunchingBag", "Punching bag", kPunchingBag)};
}

// Paired by position with the "defense" chain, which must therefore have four steps.
std::vector<Piece> DefensePieces() {
  using enum art::DefensePiece;
  return {Pictured("StrawMan", "Straw man", kStrawMan), Pictured("RealBody", "Armoured figure", kRealBody),
          Pictured("IpWooden", "Many-armed post", kIpWooden),
          Pictured("DragonWood", "Dragon post", kDragonWood)};
}

// A card for one step of a chain, with a star for each step already bought. The caller adds its foot.
art::Box AddOffer(const art::Pane& place, const std::vector<Piece>& pieces, size_t bought) {
  // The closing card passes bought equal to the number of pieces, one past the end, and so shows
  // the last piece again. With five pieces, bought = 5 gives index 4 and five bright stars. The
  // list must not be empty, or size() - 1 would wrap around.
  const Piece& piece = pieces[std::min(bought, pieces.size() - 1)];
  const art::Box card = place.Card().Content(anchor::kTop);
  const art::Box stars = card.Row(2);
  for (size_t step = 0; step < pieces.size(); ++step)
    stars.Icon(Glyph::kStar, 18).Tinted(step < bought ? kWhite : Rgb(0x40342C));
  art::AddMedallion(card, piece.picture, 140, false);
  card.Text(piece.name).Centered().Height(40);
  // The cards of a place lie on top of each other, so only the one for an empty place starts
  // active.
  card.Owner().SetActive(bought == 0);
  return card;
}

art::Box AddShopPage(const art::Pane& pages, EquipmentShop& shop, const DataNode& chain,
                     const std::vector<Piece>& pieces, const std::array<TrainingPlace, 4>& yard) {
  // Checked first because the loops below use one step index for both the pieces and shop.chain.
  if (chain.Items().size() != pieces.size()) chain.Fail("expected " + Plain(int(pieces.size())) + " steps");
  for (const DataNode& step : chain.Items())
    shop.chain.push_back({step["kind"].AsString(), step["price"].AsFloat()});

  const art::Box page = pages.Column();
  page.Note("Each of the four places takes one gladiator at a time. A better piece trains him faster.")
      .Centered();
  const art::Box row = page.Columns().Grow().Content(anchor::kFill);
  // Each place gets its offers in step order and the closing card last, so offers[n] is the card
  // for n steps bought. Five pieces make six offers, 0 to 5.
  for (size_t slot = 0; slot < yard.size(); ++slot) {
    const art::Box place = row.Stack();
    shop.places[slot].pieces = yard[slot].pieces;
    for (size_t step = 0; step < pieces.size(); ++step) {
      const art::Box card = AddOffer(place, pieces, step);
      art::AddCosts(card, {{Glyph::kCoin, Truncate(shop.chain[step].price)}});
      // BuySlot takes the slot counted from 0, while the button's name counts from 1: slot 0 with
      // the first strength piece is "BuySlot1CursedPuppet".
      card.Primary(step == 0 ? "Buy" : "Upgrade", Call<&EquipmentShop::BuySlot>(shop, slot, step))
          .Named("BuySlot" + Plain(int(slot) + 1) + pieces[step].id);
      shop.places[slot].offers.push_back(&card.Owner());
    }
    // Stands for a finished chain: all stars lit, with a badge where the others have a price and a
    // button.
    const art::Box end =
        AddOffer(place, pieces, pieces.size()).Named("slot" + Plain(int(slot) + 1) + "FullEnd");
    art::AddBadge(end, "The finest", art::kCypress, Glyph::kCheck);
    shop.places[slot].offers.push_back(&end.Owner());
  }
  return page;
}

// A row has two faces in one stack: the gladiator with his values and the Auction button, and the
// running auction with countdown and last bid. The second face starts hidden, and so does the
// whole row until there is a gladiator to show.
MyGladiatorObject& AddRosterRow(const art::Pane& list) {
  const art::Box card = list.Stack().Filled(art::theme::kCard).Pad({10, 3}).MinSize(0, 43).Hidden();
  MyGladiatorObject& row = card.Owner().Add<MyGladiatorObject>();

  const art::Box man = card.Row(6);
  row.gladiatorObj = man;
  row.gladiatorNameTxt = man.Value().Grow();
  row.lvlTxt = art::AddAmount(man, Glyph::kLaurel).Width(24);
  row.stregthTxt = art::AddAmount(man, Glyph::kStrength).Width(24);
  row.defensetxt = art::AddAmount(man, Glyph::kDefense).Width(24);
  row.agilityTxt = art::AddAmount(man, Glyph::kAgility).Width(24);
  row.vitalityTxt = art::AddAmount(man, Glyph::kVitality).Width(24);
  row.startPricetxt = art::AddAmount(man, Glyph::kCoin).Width(46);
  row.putInAuction = man.Primary("Auction", Call<&MyGladiatorObject::PutInAuction>(row), Glyph::kHammer);
  row.sellHover = row.putInAuction->Owner().Add<HoverTooltip>(Text{});

  const art::Box auction = card.Row(14).Hidden();
  row.auctionObj = auction;
  auction.Icon(Glyph::kHammer);
  auction.Heading("The bids are coming in").Grow();
  row.countdownTxt = art::AddAmount(auction, Glyph::kHourglass).Width(30);
  row.lastBidTxt = art::AddAmount(auction, Glyph::kCoin).Width(60);
  return row;
}

art::Box AddRosterPage(Estate& estate, const art::Pane& pages) {
  MyGladiatorManager& roster = estate.AddManager<MyGladiatorManager>();
  const art::Box page = pages.Column(4);
  // The rows are counted once, here, so GladiatorManager must exist and its allGladiators must
  // already have its full size.
  for (size_t i = 0; i < GladiatorManager::Instance->allGladiators.size(); ++i)
    roster.object.Add(AddRosterRow(page));

  const art::Box nobody = page.Column().Grow().Content(anchor::kCenter);
  nobody.Icon(Glyph::kHelmet, 64);
  nobody.Text("You have no gladiators. Buy a slave at the cages outside the gate.").Centered();
  roster.noGladiatorPanel = nobody;

  // The figure that stands for the gladiator on sale, placed relative to the school's gateway and
  // turned by 180 degrees. It is built complete, with collider and ItemInfo, and then hidden.
  Object& lot = estate.cast.AddChild("sellerSlave", estate.town.school.gateway.ToWorld({2.6F, 0, -3}, 180));
  art::AddPerson(lot, art::Role::kSlaveHigh);
  lot.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  roster.slaveItemInfo = lot.Add<ItemInfo>();
  roster.sellerSlave = lot;
  lot.Hide();
  return page;
}

}  // namespace

void AddLudusPanel(Estate& estate) {
  const School& school = estate.town.school;
  MakeUsable(*school.house.desk, "ludusmanager", "Desk"_t);
  // Both managers are added before the tabs and pages, whose callbacks keep references to them.
  StrengthBuyPanel& strength = estate.AddManager<StrengthBuyPanel>();
  DefenseBuyPanel& defense = estate.AddManager<DefenseBuyPanel>();

  const art::Window window =
      art::AddWindow(estate.Panel(estate.player.ludusmanagerPanel), "Your school",
                     Call<&PlayerController::CloseLudusManagerButton>(estate.player), 760);
  const art::Box tabs = window.body.Columns();
  strength.strengthactiveobj =
      art::AddTab(tabs, "Strength", Call<&StrengthBuyPanel::OpenStrengthPanel>(strength), Glyph::kStrength)
          .mark;
  strength.defenseactiveObj =
      art::AddTab(tabs, "Defense", Call<&StrengthBuyPanel::OpenDefensePanel>(strength), Glyph::kDefense).mark;
  strength.myGladiatorActiveObj =
      art::AddTab(tabs, "My gladiators", Call<&StrengthBuyPanel::OpenMyGladiatorSPanel>(strength),
                  Glyph::kHelmet)
          .mark;
  // Matches the pages below, where strength is the only one not built hidden.
  strength.strengthactiveobj->Show();

  const DataNode chains = DataNode::Load(AssetPath("data/training_pieces.toml"));
  const art::Box pages = window.body.Stack().Height(kPageHeight);
  strength.strengthPanel =
      AddShopPage(pages, strength, chains["strength"], StrengthPieces(), school.yard.strength);
  strength.defensePanel =
      AddShopPage(pages, defense, chains["defense"], DefensePieces(), school.yard.defense).Hidden();
  strength.gladiatorsPanel = AddRosterPage(estate, pages).Hidden();
}

}  // namespace lanista::scenes
