/*
 * Tests the tavern from the die itself up to whole evenings. The die is thrown thousands of times
 * on a small stage holding only the tavern, and the wager is checked as plain arithmetic. The
 * remaining tests play in the full game: ten rolls until the energy is gone, and a paid hostess
 * followed to the curtain. In both, the player's controls are held for a time and must be free
 * again at the end.
 */
#include "estate/tavern/tavern.h"

#include <gtest/gtest.h>

#include "estate/tavern/bartender.h"
#include "estate/tavern/dice.h"
#include "estate/tavern/gambling.h"
#include "player/panels/player_controller.h"
#include "scenes/estate/cast/pastimes/die.h"
#include "support/game.h"
#include "support/stage.h"

namespace lanista {
namespace {

TEST(Dice, IsFairAndAlwaysSettlesOnTheFelt) {
  constexpr int kThrows = 3000;
  Dice* die = nullptr;
  Vec3 felt;
  Stage stage([&](World& world) {
    const scenes::DiceTable table = scenes::BuildTavern(world.Root()).dice;
    felt = table.felt->Position();
    // Filled in while the stage is being built, and used by the throws below.
    die = &scenes::AddDie(world.Root(), table);
  });
  stage.RunFrames(1);
  std::array<int, 6> counts{};
  for (int i = 0; i < kThrows; ++i) {
    die->Throw();
    // Gives each throw up to 200 frames of 0.1, so a die that does not settle fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 200 && !die->IsAtRest(); ++frame) stage.Frame(0.1F);
    ASSERT_TRUE(die->IsAtRest());
    // The middle of a resting die lies 0.05 above the felt. One that fell off or sank in would
    // miss this range.
    ASSERT_NEAR(die->Owner().Position().y, felt.y + 0.05F, 0.02F);
    const int shown = die->winningNumber();
    // Every twentieth throw is left lying for a while, to see that a resting die keeps its number.
    if (i % 20 == 0) stage.Run(3, 10);
    ASSERT_EQ(die->winningNumber(), shown);
    ++counts[size_t(shown - 1)];
  }
  double chiSquare = 0;
  // Each face is expected 500 times. Counts of 530 and 470 with the rest at 500 would give 1.8 +
  // 1.8 = 3.6.
  for (const int count : counts) chiSquare += std::pow(count - kThrows / 6.0, 2) / (kThrows / 6.0);
  // A fair die passes this 999 times in 1,000.
  EXPECT_LT(chiSquare, 20.5) << testing::PrintToString(counts);
}

TEST(Dice, PaysFiveTimesForTheNumberAndDoubleForParity) {
  constexpr struct {
    // The payout includes the stake: 500 for a stake of 100 is a gain of 400.
    int choice, number, payout;
  } kCases[] = {{4, 4, 500},           {4, 2, 0},          {Wager::kEven, 6, 200}, {Wager::kEven, 3, 0},
                {Wager::kOdd, 1, 200}, {Wager::kOdd, 2, 0}};
  for (const auto& [choice, number, payout] : kCases) EXPECT_EQ((Wager{choice, 100}.Payout(number)), payout);
}

TEST(Dice, ThePlayerWinsAndLosesAndCannotLeaveMidThrow) {
  Game game;
  game.SetMoney(5000);
  game.Do("set questnumber int 5\ngoto gambling\nkey E\nslide moneySlider 100\nclick Roll");
  EXPECT_EQ(game.Warning(), "You must choose a dice");
  // The table's limit holds even though he has 5000.
  EXPECT_EQ(game.Text("maxMoneyTxt"), "2000");
  int wins = 0;
  for (int roll = 0; roll < 10; ++roll) {
    const float before = game.Money();
    game.Do("click SelectEven\nslide moneySlider 100");
    const float stake = std::stof(game.Text("gambling/moneyTxt"));
    // Both keys are pressed during the throw and must open nothing.
    game.Do("click Roll\nkey Escape\nkey I\nawait shown showDiceCamera");
    EXPECT_FALSE(game.IsShown("optionsPanel") || game.IsShown("inventoryObj"));
    // The stake leaves the purse when the die is thrown, before the result is paid.
    EXPECT_EQ(game.Money(), before - stake);
    const bool won = game.Get<Dice>("dice").winningNumber() % 2 == 0;
    game.Wait(3.2);
    // An even number returns twice the stake already taken, a net gain of one stake.
    EXPECT_EQ(game.Money(), before + (won ? stake : -stake));
    wins += won;
    EXPECT_EQ(game.store.Get(StringKey{"questwindicegame"}) == "completed", wins > 0);
  }
  // Ten fair rolls all go the same way in 2 of 1,024 cases.
  EXPECT_TRUE(wins > 0 && wins < 10);
  game.Do("click SelectOdd\nslide moneySlider 100\nclick Roll");
  EXPECT_EQ(game.Warning(), "I don't have enough energy to do this");
  game.Do("key Escape");
  EXPECT_FALSE(PlayerController::Instance->freezed);
}

TEST(Tavern, AHostessIsPaidOnceAndFollowedToTheCurtain) {
  Game game;
  game.SetMoney(200);
  game.Do("walk innkeeper");
  EXPECT_TRUE(game.IsShown("tavernAmbianceSfx"));
  game.Do("goto bartender\nkey E\ngoto bartender#2\nkey E\ngoto innkeeper\nwait 25");
  // Two hostesses were asked, but 60 is taken only once.
  EXPECT_EQ(game.Money(), 140);
  EXPECT_FALSE(PlayerController::Instance->freezed) << "she waits for him";
  EXPECT_THROW(game.Do("walk bartender"), DriveError) << "the scene takes him over before he reaches her";
  game.Do("await shown Curtain\nkey Escape\nwait 6.2");
  EXPECT_FALSE(game.IsShown("Curtain") || PlayerController::Instance->freezed);
  EXPECT_EQ(BartenderManager::Instance->selectedBartender, nullptr);
  // Leaving the tavern must also end its background sound.
  game.Do("walk atForum");
  EXPECT_FALSE(game.IsShown("tavernAmbianceSfx"));
}

}  // namespace
}  // namespace lanista
