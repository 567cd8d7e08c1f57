#include "play/monkey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/ui_survey.h"
#include "engine/core/number_text.h"
#include "engine/render/outline.h"
#include "engine/ui/control.h"
#include "engine/ui/input_field.h"
#include "foundation/items/inventory.h"
#include "foundation/save/save_manager.h"
#include "foundation/time/game_timer.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "player/hands/held_items.h"
#include "player/panels/player_controller.h"
#include "scenes/estate/panels/items/cells.h"

namespace lanista {
namespace {

constexpr const char* kButtons[] = {
    "interact", "drop",   "splash",       "clickusebtn", "escape",        "timepanel",        "backpackbtn",
    "shrink",   "nofish", "spacebarfish", "fishclick",   "exitbattlebtn", "changearenacamera"};
constexpr const char* kKeys[] = {"E", "Q", "I",   "T",     "X",      "C",     "V",         "B",
                                 "N", "M", "Tab", "Space", "Escape", "Enter", "Backspace", "Delete"};
const std::string kCellHolders[] = {"chest", "chest2", "marketcart", "blacksmith", "a gladiator"};
// Names as players type them, and as they should not.
const std::string kTexts[] = {"Ludus Magnus", "Ωμέγα 羅馬 Łódź ğüş", std::string(300, 'W'), " ", "%s%n{}\\"};

constexpr PlayerController::Panel kPanels[] = {
    &PlayerController::inventoryObj,      &PlayerController::gladiatorPanel,
    &PlayerController::chestPanel,        &PlayerController::chestPanel2,
    &PlayerController::ludusmanagerPanel, &PlayerController::doctorePanel,
    &PlayerController::wifePanel,         &PlayerController::contractPanel,
    &PlayerController::architectPanel,    &PlayerController::blacksmithPanel,
    &PlayerController::motherPanel,       &PlayerController::dungeonPanel,
    &PlayerController::farmerPanel,       &PlayerController::alchemistpanel,
    &PlayerController::unclePanel,        &PlayerController::marketCartPanel,
    &PlayerController::traderPanel,       &PlayerController::banditPanel,
    &PlayerController::grandfatherPanel,  &PlayerController::sonPanel,
    &PlayerController::foodBasketPanel,   &PlayerController::medicusPanel,
    &PlayerController::winePanel,         &PlayerController::waterPanel,
    &PlayerController::nailManPanel,      &PlayerController::shipOfficerPanel,
    &PlayerController::goodsManPanel,     &PlayerController::windMillPanel,
    &PlayerController::fishingPanel,      &PlayerController::gambling,
    &PlayerController::bettorPanel,       &PlayerController::duelPanel,
    &PlayerController::tournamentPanel,   &PlayerController::infoPanel,
    &PlayerController::optionsPanel,      &PlayerController::decisionPanel};

// Every item that the player owns and may move by hand: in the cells, under the pointer, in his own hand or
// dropped from it, and on his gladiators. A potion in a gladiator's cell has been drunk, and is no longer an
// item.
std::multiset<int> Census() {
  std::multiset<int> items;
  const auto count = [&](const Item* item) {
    if (item) items.insert(item->itemsavenumber);
  };
  for (const Slot* cell : SaveManager::Instance->slots) count(cell->myItem);
  count(Inventory::Instance->movingItem);
  const HeldItems& hands = *HeldItems::Instance;
  if (hands.Holds(Held::kSyringe)) count(hands.syringeItem);
  if (hands.Holds(Held::kMedicine)) count(hands.medicineItem);
  for (const auto& loose : hands.looseThings->Children()) {
    if (loose->Tag() == "syringe") count(hands.syringeItem);
    if (loose->Tag() == "medicine") count(hands.medicineItem);
  }
  for (const Gladiator* man : GladiatorManager::Instance->allGladiators) {
    for (const GearPlaceInfo& place : kGearPlaces) count(man->equipment[place.place]);
  }
  return items;
}

// The cart sells on the stroke of an hour, the blacksmith puts down what he has forged, and a game that has
// just been continued fills its cells a second later: none of it is the player's doing.
struct Clockwork {
  explicit Clockwork(const World& world) : loading(world.Time() < 2) {}

  int hour = Truncate(GameTimer::Instance->game_Time);
  const Item* forged = [] {
    for (const Slot* cell : SaveManager::Instance->slots) {
      if (cell->slotNumber == scenes::kBlacksmithCell) return cell->myItem;
    }
    return static_cast<const Item*>(nullptr);
  }();
  bool loading;

  bool operator==(const Clockwork&) const = default;
};

std::string KindOf(const Slot& cell) {
  using namespace scenes;
  const int number = cell.slotNumber;
  if (cell.isGladiatorSlot) return "gear";
  if (number == kBlacksmithCell) return "blacksmith";
  if (number >= kFirstCartCell) return "cart";
  if (number >= kFirstSecondChestCell) return "second chest";
  return number >= kFirstChestCell ? "chest" : "bag";
}

double Hours(const GameTimer& clock) {
  const float whole = std::floor(clock.game_Time);
  return whole + (clock.game_Time - whole) * 100 / 60;
}

}  // namespace

void Monkey::Act() {
  const bool wasInEstate = InEstate();
  const int day = wasInEstate ? GameTimer::Instance->game_Day : 0;
  const double hour = wasInEstate ? Hours(*GameTimer::Instance) : 0;
  ActAtRandom();
  if (wasInEstate != InEstate()) ++(wasInEstate ? tally_.menuTrips : tally_.menuReturns);
  if (wasInEstate && InEstate() && GameTimer::Instance->game_Day == day) {
    tally_.hours += std::max(Hours(*GameTimer::Instance) - hour, 0.0);
  }
}

void Monkey::ActAtRandom() {
  const bool held = !InEstate() || PlayerController::Instance->freezed;
  const int roll = random_.IntExclusive(0, 100);
  if (game_.input.TypingArea() && roll < 50) {
    TypeSomething();
  } else if (roll < 4) {
    // It closes the foremost panel, or else opens the options, which lead to the menu.
    PressKey("Escape");
  } else if (roll < 10) {
    const std::string button = random_.Pick(kButtons);
    // Using what the player looks at may buy it.
    if (button == "interact") return Try("press interact");
    MoveItems([&] { Try("press " + button); }, button);
  } else if (roll < 15) {
    PressKey(random_.Pick(kKeys));
  } else if (roll < 20) {
    Try("axis Vertical " + Plain(random_.IntInclusive(-1, 1)));
    game_.Wait(random_.Range(0, 4));
    Try("axis Vertical 0");
  } else if (roll < 24) {
    // A mouse that rests on a cell shows what lies there, and in time takes a medicine into the hand.
    game_.MovePointer({random_.Range(0, 800), random_.Range(0, 500)});
    game_.Wait(random_.Range(0, 4));
  } else if (held) {
    PressSomething();
  } else {
    VisitSomething();
  }
}

bool Monkey::GetFree() {
  // Long enough for the longest fight.
  for (int second = 0; second < 900; ++second) {
    if (!InEstate()) game_.Reload();
    const PlayerController& player = *PlayerController::Instance;
    if (!player.freezed) return game_.GetWorld().TimeScale() == 1;
    if (player.decisionPanel->IsShown() && !player.inventoryObj->IsShown()) {
      PressSomething("decisionPanel");
    } else if (player.inventoryObj->IsShown() && second % 2 == 1) {
      MoveItems([&] { Try("press backpackbtn"); }, "the bag's button");
    } else {
      PressKey("Escape");
    }
    Try("press exitbattlebtn");
    game_.Wait(1);
  }
  return false;
}

void Monkey::VisitSomething() {
  const std::vector<Outline*> usable = game_.GetWorld().FindAll<Outline>();
  const Object& thing = random_.Pick(usable)->Owner();
  // Among so many things, the few that hold cells would seldom come up.
  std::string where = thing.Tag().empty() ? thing.Name() : thing.Tag();
  if (random_.Chance(0.25F)) where = random_.Pick(kCellHolders);
  const std::vector<Gladiator*> school = GladiatorManager::Instance->Active();
  if (where == "a gladiator") where = school.empty() ? "chest" : random_.Pick(school)->Owner().Name();
  Try("goto " + where);
  Try("press interact");
}

void Monkey::PressSomething(std::string_view within) {
  if (InEstate()) Note();
  const UiSurvey survey(game_.GetWorld());
  struct Target {
    Vec2 point;
    Slot* cell;
  };
  // Cells and fields get more than their share of presses, or an item would seldom go far. A held item goes
  // mostly to a cell of another kind than its own, which the bag's many cells would otherwise crowd out.
  const Slot* from = InEstate() ? Inventory::Instance->movingSlot : nullptr;
  std::vector<Target> targets, cells, elsewhere, fields;
  for (const PlacedWidget& placed : survey.Visible()) {
    const Widget& widget = *placed.widget;
    if (!IsPressable(widget) || widget.Owner().Path().find(within) == std::string::npos) continue;
    const std::optional<Vec2> point = survey.FreePoint(widget);
    if (!point) continue;
    Slot* cell = widget.Owner().Get<Slot>();
    targets.push_back({*point, cell});
    if (cell) cells.push_back(targets.back());
    if (cell && from && KindOf(*cell) != KindOf(*from)) elsewhere.push_back(targets.back());
    if (widget.Owner().Get<InputField>()) fields.push_back(targets.back());
  }
  if (targets.empty()) return game_.Wait(0.5);

  const bool holding = InEstate() && Inventory::Instance->movingItem;
  const bool toCell = !cells.empty() && random_.Chance(holding ? 0.7F : 0.3F);
  const bool farther = holding && !elsewhere.empty() && random_.Chance(0.7F);
  const bool toField = !fields.empty() && random_.Chance(0.5F);
  const Target target = random_.Pick(toCell ? (farther ? elsewhere : cells) : toField ? fields : targets);
  const Vec2 release = target.point + Vec2(random_.Chance(0.3F) ? random_.Range(-100, 100) : 0, 0);
  const auto press = [&] {
    game_.PressPointer(target.point);
    game_.ReleasePointer(release);
  };
  if (!target.cell) {
    press();
    if (toField && game_.input.TypingArea()) TypeSomething();
    return;
  }
  // Drinking a potion spends it.
  if (target.cell->isAbilitySlot) return press();

  const Item* held = holding ? Inventory::Instance->movingItem : nullptr;
  MoveItems(press, "a press on cell " + Plain(target.cell->slotNumber));
  if (from && from != target.cell && InEstate() && Inventory::Instance->movingItem != held) {
    ++tally_.drags;
    tally_.cellsReached.insert(KindOf(*from));
    tally_.cellsReached.insert(KindOf(*target.cell));
  }
}

void Monkey::TypeSomething() {
  Try("type " + random_.Pick(kTexts));
  ++tally_.typed;
  if (random_.Chance(0.3F)) PressKey(random_.Chance(0.5F) ? "Backspace" : "Enter");
}

void Monkey::PressKey(std::string_view key) {
  tally_.escapes += key == "Escape";
  const std::string command = "key " + std::string(key);
  // The interact key may buy what the player looks at.
  if (key == "E") return Try(command);
  MoveItems([&] { Try(command); }, "the " + command);
}

void Monkey::MoveItems(const std::function<void()>& act, const std::string& what) {
  if (!InEstate()) return act();
  const std::multiset<int> before = Census();
  const Clockwork clockwork(game_.GetWorld());
  act();
  if (!InEstate() || clockwork.loading || !(Clockwork(game_.GetWorld()) == clockwork)) return;
  EXPECT_EQ(Census(), before) << what << " made or lost an item";
}

void Monkey::Note() {
  const PlayerController& player = *PlayerController::Instance;
  for (const PlayerController::Panel panel : kPanels) {
    if ((player.*panel)->IsShown()) tally_.panels.insert((player.*panel)->Name());
  }
}

void Monkey::Try(const std::string& command) { game_.Answer(command); }

}  // namespace lanista
