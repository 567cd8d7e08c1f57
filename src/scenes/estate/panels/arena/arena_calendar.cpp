/*
 * Builds the screens around arena fights: the war sign, the duel and tournament windows, the boost
 * choice and the victory banner. AddArenaCalendar creates the windows first, since the boost panel
 * is tied to the tournament panel. Both banners come from AddBanner and lie hidden on the cut-away
 * layer. BoostPanel lives on its own banner, whereas the prize manager sits among the managers and
 * so can work while its banner is hidden.
 */
#include "scenes/estate/panels/arena/arena_calendar.h"

#include "arena/calendar/boost_panel.h"
#include "arena/calendar/duel_manager.h"
#include "arena/calendar/fight_panel.h"
#include "arena/calendar/win_arena_prize_manager.h"
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/arena/fight_windows.h"
#include "scenes/estate/panels/arena/war_sign_view.h"

namespace lanista::scenes {
namespace {

using art::Glyph;
using art::Resource;

// The gain is only the wording on the card, so changing it does not change what a boost does. With
// share set, it is written as a percentage.
struct BoostLook {
  const char* name;
  Glyph glyph;
  Text caption;
  const char* gain;
  bool share = false;
};

// The position in this table is turned into BoostPanel::Boost and also picks the key letter, so
// the rows must keep the order of that enum.
constexpr BoostLook kBoostLooks[] = {{"StunBoost", Glyph::kStun, "Stun"_t, "15–24"},
                                     {"DamageBoost", Glyph::kSwords, "Damage"_t, "50", true},
                                     {"HealBoost", Glyph::kHeart, "Health"_t, "25", true},
                                     {"CritBoost", Glyph::kCritical, "Critical"_t, "15–24"},
                                     {"LifeStealBoost", Glyph::kLifeSteal, "Life steal"_t, "15–24"}};

// The length is taken from kPrizeStocks: an extra row does not compile, but a missing one would
// leave a null stem, which std::string cannot take. Panels and texts are added to the prize
// manager in this order.
constexpr std::array<std::pair<Resource, const char*>, kPrizeStocks.size()> kPrizeLooks{
    {{Resource::kCoins, "money"},
     {Resource::kIron, "iron"},
     {Resource::kWood, "wood"},
     {Resource::kNails, "nail"},
     {Resource::kWater, "water"},
     {Resource::kWine, "wine"},
     {Resource::kFood, "food"}}};

art::Box AddBanner(const Estate& estate, Glyph glyph, const art::Caption& heading) {
  const art::Box banner = estate.ui.cutAway.Column(5).Filled(art::theme::kPlate).Pad({10, 7});
  // The chain first places and hides the banner itself and only then opens the heading row inside
  // it. The banner is returned, so callers add their content below the heading.
  const art::Box head = banner.At(anchor::kBottom, {0, -58}).Hidden().Row(6).Content(anchor::kCenter);
  head.Icon(glyph, 24);
  head.Heading(heading);
  return banner;
}

void AddBoostPanel(const Estate& estate, TournamentPanel& tournament) {
  const art::Box banner = AddBanner(estate, Glyph::kStar, "Choose a boost").Named("boostPanel");
  BoostPanel& panel = banner.Owner().Add<BoostPanel>();
  panel.tournamentPanel = tournament;
  const art::Box choices = banner.Row(6);
  for (size_t i = 0; i < std::size(kBoostLooks); ++i) {
    const BoostLook& look = kBoostLooks[i];
    // The index is captured by value, because the loop variable is gone by the time the card is
    // pressed; the panel is captured by reference and lives on the banner.
    const art::Handler give{look.name, [&panel, i] { panel.Give(BoostPanel::Boost(i)); }};
    const art::Box card = choices.Pressable(art::theme::CardButton(), give);
    card.Flowing(Flow::kColumn).Gap(2).Pad({5, 4}).Size(126, 58).Content(anchor::kCenter);
    const art::Box top = card.Row(5).Content(anchor::kCenter);
    // Takes a single character from the letters, so each boost needs one there.
    art::AddKeyCap(top, art::Verbatim({&BoostPanel::kLetters[i], 1}), 22);
    // Stun reads "+15–24" as it stands, while the 50 of damage passes through Percent first.
    art::AddAmount(top, look.glyph, "+" + (look.share ? Percent(look.gain) : std::string(look.gain)))
        .Colored(art::theme::kGood);
    card.Styled(look.caption.english, art::theme::kValueText).TextSize(14).Centered();
  }
  panel.timerSlider = banner.Gauge(art::theme::kProgress, 8);
  // The maximum is kTimerFull, so the time left must be given on that scale.
  panel.timerSlider->SetMax(BoostPanel::kTimerFull);
}

void AddPrizePanel(const Estate& estate) {
  WinArenaPrizeManager& prizes = estate.AddManager<WinArenaPrizeManager>();
  const art::Box banner = AddBanner(estate, Glyph::kTrophy, "Victory");
  prizes.winArenaPanel = banner;
  const art::Box entries = banner.Row(6).Content(anchor::kCenter);
  // The stem names both objects: "iron" gives "ironPanel" and "ironPrizeTxt".
  for (const auto& [resource, stem] : kPrizeLooks) {
    const art::Box entry = entries.Card().Gap(0).Pad(4).Size(60, 72).Named(std::string(stem) + "Panel");
    entry.Icon(art::ResourceIcon(resource), 42).At(anchor::kCenter);
    prizes.amountPanels.Add(entry);
    prizes.amountTxts.Add(*entry.Value().Centered().Named(std::string(stem) + "PrizeTxt"));
  }
  const art::Box item = entries.Card().Flowing(Flow::kRow).Pad({8, 4}).Height(72).Content(anchor::kCenter);
  prizes.randomItemPanel = item;
  // The medallion starts without a picture; the manager keeps it, with the name and price below,
  // to fill in for the item won.
  prizes.randomItemSprite = art::AddMedallion(item, {}, 58, false);
  const art::Box words = item.Column(2).Width(140);
  prizes.randomItemNameTxt = words.Text().TextSize(14);
  prizes.randomSellableItemTxt = art::AddAmount(words, Glyph::kCoin);
}

}  // namespace

void AddArenaCalendar(const Estate& estate) {
  AddWarSign(estate);
  DuelManager& duels = estate.AddManager<DuelManager>();
  duels.duelPanel = AddDuelWindow(estate);
  duels.tournamentPanel = AddTournamentWindow(estate);
  // Dereferences the tournament panel, so it must follow the line that sets it.
  AddBoostPanel(estate, *duels.tournamentPanel);
  AddPrizePanel(estate);
}

}  // namespace lanista::scenes
