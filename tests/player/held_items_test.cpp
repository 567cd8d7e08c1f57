/*
 * Follows things through the player's hand, from taking and using them to dropping them or
 * throwing them away, with one scripted story to a test. What the hand holds decides what the next
 * step can do, so the steps can't be reordered. Results are read from the hand itself, the
 * warnings, the money and what is shown.
 */
#include "player/hands/held_items.h"

#include <gtest/gtest.h>

#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

HeldItems& Hand() { return *HeldItems::Instance; }

// Doesn't check that anything was taken, so it also serves for attempts that must be refused, such
// as the well without a bucket.
void Take(Game& game, const std::string& thing) { game.Do("goto " + thing + "\npress interact\nwait 0.6"); }

TEST(HeldItems, TheBucketIsTakenEmptiedFilledAndDroppedByFinger) {
  Game game;
  game.display.touch = true;
  Take(game, "well");
  EXPECT_EQ(game.Warning(), "I need a bucket.");
  EXPECT_FALSE(game.IsShown("dropButton"));
  Take(game, "bucket");
  game.Do("click splashButton\nclick splashButton");
  EXPECT_GT(Hand().bucketValue, 50) << "a second splash must wait for the first";
  EXPECT_LE(Hand().bucketValue, 75);
  // The pause lets the splash before it finish; by the fourth click the bucket must have run dry.
  for (int i = 0; i < 4; ++i) game.Do("wait 1.3\nclick splashButton");
  EXPECT_EQ(game.Warning(), "The bucket is empty! I need water");

  Take(game, "well");
  EXPECT_EQ(Hand().bucketValue, 100);
  game.Do("click dropButton\nwait 2");
  EXPECT_TRUE(Hand().IsEmpty());
  EXPECT_FALSE(game.IsShown("bucketbg"));
  Take(game, "bucket");
  EXPECT_TRUE(Hand().Holds(Held::kBucket));
  // It was full at 100 when dropped, so dropping it must have emptied it.
  EXPECT_EQ(Hand().bucketValue, 0);
}

TEST(HeldItems, ASplashWashesAMessAwayAndWakesASleeper) {
  Game game;
  Gladiator& man = RecruitGladiator();
  Take(game, "bucket");
  man.gladiatorPoop->poopTimer = 1e4F;
  game.Do("await shown feces\ngoto feces\npress splash\nwait 1.5");
  EXPECT_EQ(game.Find("feces"), nullptr);

  man.gladiatorStats->currentStamina = 0;
  man.rest = true;
  // Gives him up to 120 seconds to lie down; if he never does, the assertion below stops the test.
  for (int i = 0; i < 120 && man.myEnum != GladiatorEnum::Rest; ++i) game.Wait(1);
  game.Do("wait 1\ngoto Gladiator1");
  ASSERT_EQ(man.myEnum, GladiatorEnum::Rest);
  game.Do("press splash\nwait 1");
  EXPECT_NE(man.myEnum, GladiatorEnum::Rest);
}

TEST(HeldItems, TheStallSellsIntoBagAndHandAndRestocksOvernight) {
  Game game;
  // Exactly the price of the sack and the rod together. The refused try at the rod must cost
  // nothing, or the second would be too dear, and the medicine then meets an empty purse.
  game.SetMoney(50 + 120);
  Take(game, "buysack");
  Take(game, "buyfishingrod");
  EXPECT_EQ(game.Warning(), "My hand is full. First I have to leave my stuff.");
  game.Do("key Q\nwait 3");
  Take(game, "buyfishingrod");
  EXPECT_TRUE(Hand().Holds(Held::kRod));
  EXPECT_EQ(game.store.Get(keys::kFishingRodDuration), 100);
  EXPECT_EQ(game.Money(), 0);
  Take(game, "buymedicine");
  EXPECT_EQ(game.Warning(), "I don't have the money to take this");
  EXPECT_FALSE(game.IsShown("buysack"));
  game.Sleep();
  EXPECT_TRUE(game.IsShown("buysack"));
}

TEST(HeldItems, ASyringeGoesFromTheStallThroughTheBagIntoAGladiator) {
  for (const bool touch : {false, true}) {
    Game game;
    game.display.touch = touch;
    Take(game, "buysyringe");
    // Resting on the slot for some three seconds is what moves the syringe from the bag to the
    // hand.
    game.Do("press backpackbtn\nhover Slot0\nwait 3.2");
    ASSERT_TRUE(Hand().Holds(Held::kSyringe)) << touch;
    game.Do("key Escape");
    EXPECT_EQ(BagCell(0).myItem, nullptr);

    Gladiator& man = RecruitGladiator();
    game.Do("press clickusebtn\ngoto Gladiator1");
    man.gladiatorStats->currentHealth = 10;
    game.Do(touch ? "wait 0.1\nclick clickusebtnButton" : "press clickusebtn");
    EXPECT_GE(man.gladiatorStats->currentHealth, 50);
    EXPECT_TRUE(Hand().IsEmpty());
  }
}

TEST(HeldItems, ADrinkIsPaidOnceAndItsCupIsThrownAway) {
  Game game;
  game.SetMoney(20);
  // The second E comes while the first drink is being served, and the two presses together may
  // cost only 5.
  game.Do("goto innkeeper\nkey E\nwait 1\nkey E\nwait 1.5\nexpect shown drinkObj\nwait 10");
  EXPECT_EQ(game.Money(), 15);
  EXPECT_EQ(game.Find("drinkObj"), nullptr);
}

}  // namespace
}  // namespace lanista
