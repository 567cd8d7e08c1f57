/*
 * Plays the fishing game from cast to bag. A cast goes through waiting, reeling and letters to the
 * catch, and the helpers follow these steps by polling the panel. ReelIn brings the fish to the
 * letters, and TypeLetters answers them and waits until the fish has landed. The fixture is built
 * anew for each test, with the rod in hand at the fishing place.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "estate/fishing/fishing_panel.h"
#include "estate/fishing/fishing_stats.h"
#include "foundation/energy_manager.h"
#include "player/hands/fishing_rod.h"
#include "player/hands/held_items.h"
#include "player/panels/player_controller.h"
#include "support/game.h"
#include "support/items.h"

namespace lanista {
namespace {

using Step = FishingPanel::Step;

class Fishing : public testing::Test {
 protected:
  Fishing() { game.Do("goto fishingrod\nkey E\ngoto fishing"); }

  static Step Now() { return FishingPanel::Instance->CurrentStep(); }

  // Returns when the step changes or after 250 * 0.1 = 25 seconds, without failing, so callers
  // check the step themselves.
  void WaitOut(Step step) {
    for (int i = 0; i < 250 && Now() == step; ++i) game.Wait(0.1);
  }

  void ReelIn() {
    const FishingPanel& panel = *FishingPanel::Instance;
    WaitOut(Step::kWaiting);
    // A click raises the slider, so it is pressed only while the value is less than 8 above the
    // lower edge of the fish's area. That keeps it inside without overshooting.
    for (; Now() == Step::kReeling; game.Wait(0.1)) {
      if (panel.catchSlider->Value() < panel.openFishArea->fishAreaMin + 8) game.Do("click fishclickButton");
    }
  }

  void TypeLetters() {
    for (const LetterBox* box : FishingPanel::Instance->key) {
      const std::string letter(1, box->myKey);
      game.Do(game.display.touch ? "click btn" + letter + "Button" : "key " + letter);
    }
    // The fish needs about a second to reach the bag, and only then does its cell hold an item.
    game.Wait(1.1);
  }

  Game game;
};

TEST_F(Fishing, AFishIsCaughtByKeyboardAndABetterOneByFinger) {
  game.store.Set(keys::kWorms, 2);
  game.Do("set questnumber int 2\nset fishexp float 97\nset fishlevel float 3\npress fishclick");
  ReelIn();
  // Q would otherwise drop the rod. Here neither key may do anything or count as a wrong letter,
  // since the catch still succeeds.
  game.Do("key Q\nkey I\nexpect tidy");
  TypeLetters();
  ASSERT_EQ(Now(), Step::kCaught);
  EXPECT_TRUE(BagCell(0).myItem->mid) << "the catch itself brought level 4";
  EXPECT_EQ(game.store.Get(keys::kFishExp), 0);
  EXPECT_EQ(game.store.Get(StringKey{"questcatchfish"}), "completed");

  game.display.touch = true;
  game.Do("set fishlevel float 6\nclick spacebarfishButton");
  ReelIn();
  TypeLetters();
  EXPECT_TRUE(BagCell(1).myItem->high);
  EXPECT_EQ(EnergyManager::Instance->energy, 70);
  game.Do("click spacebarfishButton");
  EXPECT_EQ(game.Warning(), "I need a worm to fish");
  game.Do("click nofishButton");
  EXPECT_FALSE(PlayerController::Instance->freezed);
}

TEST_F(Fishing, AWrongLetterLosesTheFishAndAWornRodBreaksForGood) {
  game.Do("key E");
  ReelIn();
  // Picks a letter that is surely wrong: B if the first box asks for A, and A otherwise. The right
  // letters typed afterwards no longer help.
  game.Do(FishingPanel::Instance->key[0].myKey == 'A' ? "key B" : "key A");
  TypeLetters();
  EXPECT_EQ(Now(), Step::kLetters);
  WaitOut(Step::kLetters);
  EXPECT_EQ(BagCell(0).myItem, nullptr);

  // Casts without reeling until the rod breaks and the hand is empty, three times at most.
  for (int i = 0; i < 3 && !HeldItems::Instance->IsEmpty(); ++i) {
    game.Do("key Space");
    WaitOut(Step::kWaiting);
    WaitOut(Step::kReeling);
  }
  EXPECT_TRUE(HeldItems::Instance->IsEmpty());
  EXPECT_FALSE(PlayerController::Instance->freezed);
  game.Reload();
  EXPECT_FALSE(game.IsShown("fishingrod"));
}

TEST_F(Fishing, EscapeOnlyStopsAndADroppedRodKeepsItsWear) {
  // 29 is enough for one cast but not for a second. Leaving with Escape does not give the energy
  // back.
  EnergyManager::Instance->energy = 29;
  game.Do("key E\nexpect shown fishingPanel\nkey Escape\nkey E");
  EXPECT_FALSE(game.IsShown("optionsPanel"));
  EXPECT_EQ(game.Warning(), "I don't have enough energy to do this");
  game.Do("key Q\nwait 3");
  EXPECT_EQ(game.Get<FishingRod>("fishingrod").fishingRodDuration, 20);
  game.Do("goto fishingrod\nkey E");
  EXPECT_TRUE(HeldItems::Instance->Holds(Held::kRod));
}

// A fish on its way to the bag takes a cell, though he has stopped and cast again before it lands.
TEST_F(Fishing, ACatchOnItsWayKeepsTheLastCellOfTheBag) {
  game.store.Set(keys::kWorms, 2);
  FillFreeCells(Inventory::Instance->slots);
  Slot& last = BagCell(Inventory::Instance->slots.size() - 1);
  last.Hold(nullptr);
  game.Do("key E");
  ReelIn();
  // TypeLetters would wait until the fish has landed, so the letters are typed here without it, to
  // stop while the fish is still on its way.
  for (const LetterBox* box : FishingPanel::Instance->key) game.Do("key " + std::string(1, box->myKey));
  ASSERT_EQ(Now(), Step::kCatching);
  game.Do("key Escape\nexpect hidden fishingPanel\nkey E");
  EXPECT_EQ(game.Warning(), "I can't carry more items");
  EXPECT_FALSE(game.IsShown("fishingPanel"));
  game.Wait(1.1);
  EXPECT_NE(last.myItem, nullptr);
  // Only the first cast took a worm: the one refused for lack of room cost nothing.
  EXPECT_EQ(game.store.Get(keys::kWorms), 1);
}

}  // namespace
}  // namespace lanista
