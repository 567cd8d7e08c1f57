/*
 * Reads and writes the game's stored settings, reports on things and frames, and brings the game
 * quickly to a wanted state. Setting up works mostly through the store: keys are written first,
 * then the estate scene is loaded so that it starts from them. The recruiting and strength
 * commands act on the live gladiator manager, so they need a scene that has one. Pictures and
 * drawing costs come from the driver's offscreen display.
 */
#include <chrono>

#include "drive/command.h"
#include "engine/core/number_text.h"
#include "engine/platform/offscreen_display.h"
#include "engine/ui/widget.h"
#include "estate/construction/buildings.h"
#include "estate/farm/farmer_panel.h"
#include "estate/staff/staff_member.h"
#include "foundation/energy_manager.h"
#include "foundation/keys.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/language.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/gladiator_name_manager.h"

namespace lanista {
namespace {

void Where(Driver& driver, Arguments& arguments, Json& answer) {
  // A hidden thing is accepted too, and the answer says that it is hidden.
  const Object& object = driver.Get(arguments.Word());
  const Widget* widget = object.Get<Widget>();
  // A widget gives the centre of its screen rectangle with 0 for z, anything else the object's
  // position.
  const Vec3 position = widget ? Vec3(widget->ScreenRect().Center(), 0) : object.Position();
  answer["shown"] = object.IsShown();
  answer["position"] = {ToJson(position.x), ToJson(position.y), ToJson(position.z)};
}

void Get(Driver& driver, Arguments& arguments, Json& answer) {
  // An absent key is not a failure: its value is null.
  answer["value"] = ToJson(driver.store.Find(arguments.Word()));
}

void Set(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view key = arguments.Word();
  const std::string_view type = arguments.Word();
  if (type == "int") {
    driver.store.Set(IntKey{key}, arguments.Integer());
  } else if (type == "float") {
    driver.store.Set(FloatKey{key}, arguments.Number());
  } else if (type == "string") {
    // Takes all that is left, blanks included. With nothing left, which the usage check allows, it
    // stores an empty text.
    driver.store.Set(StringKey{key}, arguments.Rest());
  } else {
    throw DriveError("the type is int, float or string");
  }
  // Lets the game run a frame on the new value before the answer.
  driver.Step();
}

void Shot(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  // A step draws nothing to this display, so the present state has to be drawn before it can be
  // saved.
  driver.Screen().Draw(driver.GetWorld());
  driver.Screen().Screenshot(std::string(arguments.Word()));
}

void Stats(Driver& driver, Arguments& /*arguments*/, Json& answer) {
  // The steady clock does not jump when the system time is changed.
  const auto start = std::chrono::steady_clock::now();
  driver.Step();
  const std::chrono::duration<float, std::milli> step = std::chrono::steady_clock::now() - start;
  // The step's time has been taken by now, so making the display on first use does not count
  // towards it. Drawing is reported apart, by the time it measured itself.
  const FrameStats stats = driver.Screen().Draw(driver.GetWorld());
  answer["drawCalls"] = stats.drawCalls;
  answer["triangles"] = stats.triangles;
  answer["stepMs"] = ToJson(step.count());
  answer["drawMs"] = ToJson(stats.milliseconds);
}

void Estate(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
  // A language already chosen is kept.
  if (!StoredLanguage(driver.store)) driver.store.Set(keys::kLanguage, "english");
  driver.store.Set(keys::kGameStart, 50);
  driver.scenes.Load(1);
  // Long enough for the load, or for a new game's first save.
  driver.Wait(2.1);
  // The panel is reached through the scene's SaveManager, so this has to follow the load and the
  // wait.
  if (SaveManager::Instance->infoPanel->IsShown()) SaveManager::Instance->CloseInfoPanel();
  driver.Step();
}

void Enlist(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  // A count of zero or less adds nobody and still runs the frame below.
  for (int left = arguments.Integer(); left > 0; --left) {
    // Asked anew for each recruit, since the one before has taken a place. When the places run
    // out, or the scene has no manager, the command fails, and those who joined before that stay.
    Gladiator* man = GladiatorManager::Instance ? GladiatorManager::Instance->FirstFree() : nullptr;
    if (!man) throw DriveError("there is no room for another gladiator");
    // A free pool object stands somewhere in the yard.
    man->Join({}, {man->Owner().Position()}, GladiatorNameManager::Instance->GetRandomGladiatorName());
  }
  driver.Step();
}

// Everything built, everyone hired, every animal in the pen and seven gladiators in the yard: what a game
// played that far has stored, with no key that play would not have written.
void LateGame(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
  SettingsStore& store = driver.store;
  // What the menu and a first run write, and the energy that saving leaves.
  store.Set(keys::kSelectedIcon, 1);
  store.Set(keys::kLudusName, "Ludus");
  store.Set(keys::kSensitivity, 3);
  store.Set(keys::kTournamentDay, 4);
  store.Set(keys::kFishingRodDuration, SaveManager::kFirstRodDuration);
  store.Set(keys::kGameAlreadyStart, 50);
  store.Set(keys::kEnergy, EnergyManager::kFull);
  store.Set(keys::kMoney, 50000);
  for (const FloatKey stock : {keys::kWood, keys::kIron, keys::kNail, keys::kFood, keys::kWater, keys::kWine,
                               keys::kHay, keys::kMilk, keys::kWool, keys::kEggs, keys::kWorms})
    store.Set(stock, 500);
  // These three are whole-number keys, unlike the float stocks above, hence a loop of their own.
  for (const IntKey good : {keys::kFabric, keys::kOliveOil, keys::kSalt}) store.Set(good, 20);
  // Covers each plan in the table, so a building added there is included here without a change.
  for (const BuildingPlan& plan : kBuildingPlans) store.Set(plan.key, kOrdered);
  // The next shed the architect would offer: none.
  store.Set(IntKey{"shedcount"}, kShedCount + 1);
  // The names are the first part of the stored keys: "trader" gives "traderemployee" and
  // "traderemployeeday".
  for (const std::string kind : {"architect", "blacksmith", "doctore", "trader", "bandit", "mediscus"}) {
    store.Set(StringKey{kind + "employee"}, "employed");
    store.Set(IntKey{kind + "employeeday"}, StaffMember::kContractNights);
  }
  // Each kind's pen full, bought in turn as the farmer sells them.
  for (const FloatKey bought : {keys::kCows, keys::kSheep, keys::kChickens})
    store.Set(bought, float(FarmerPanel::kHerdSize));
  // Cows, sheep and chickens share one run of numbers and the same "cow" keys. The count must
  // therefore be the sum of the three stocks set above, and the first animal's keys end in 0.
  for (int animal = 0; animal < int(3 * FarmerPanel::kHerdSize); ++animal) {
    store.Set(StringKey{"cowsavedvalue" + Plain(animal)}, "alive");
    store.Set(FloatKey{"cowHealth" + Plain(animal)}, 100);
    store.Set(FloatKey{"cowStarving" + Plain(animal)}, 100);
    store.Set(FloatKey{"cowMilk" + Plain(animal)}, 0);
  }
  // The first four quests done on the way, the last under way.
  store.Set(keys::kQuestNumber, 5);
  for (const QuestStep& step : {quest::kSleep, quest::kArchitect, quest::kWifeWork, quest::kBuildBarn,
                                quest::kBuySword, quest::kCatchFish, quest::kSendDungeon, quest::kTradeShip,
                                quest::kWinArena, quest::kBuySlave, quest::kBet, quest::kCreatePotion})
    store.Set(step.flag, "completed");
  driver.Do("estate\nrecruit 7");
}

void Strengthen(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
  if (!GladiatorManager::Instance) throw DriveError("there is no school here");
  const float strength = arguments.Number();
  // Reaches the men active now; those who are recruited later do not get it. No frame is run here.
  for (Gladiator* man : GladiatorManager::Instance->Active()) {
    man->gladiatorStats->mainStrength = strength;
    man->gladiatorStats->SetGladiatorAllBuff();
  }
}

}  // namespace

// The first word of each usage is the name that a line is matched against, so "recruit" runs
// Enlist.
std::vector<Command> StateCommands() {
  return {
      {"where THING", "tells whether it is shown, and its position (a widget's in pixels)", Where},
      {"get KEY", "reads a stored setting", Get},
      {"set KEY int|float|string VALUE...", "writes one", Set},
      {"estate", "skips the menu: continues the stored game, or begins one", Estate},
      {"recruit COUNT", "puts that many plain slaves into the school, free of charge", Enlist},
      {"strength VALUE", "gives every gladiator of the school that strength", Strengthen},
      {"lategame", "continues with all buildings, staff, animals and gladiators, and a full purse", LateGame},
      {"shot FILE.png", "saves the screen", Shot},
      {"stats", "runs and draws one frame, and tells what it cost", Stats}};
}

}  // namespace lanista
