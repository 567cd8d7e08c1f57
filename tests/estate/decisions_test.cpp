/*
 * Plays through the six nightly stories and checks what each answer gives or takes. One game runs
 * through all six answers in order, because the reward of the last story depends on the earlier
 * choices: the same TakeSupport pays in one run and nothing in the other.
 */
#include <gtest/gtest.h>

#include "player/panels/player_controller.h"
#include "support/game.h"

namespace lanista {
namespace {

// A story comes every second night. The first night must pass without one, and the panel is left
// open after the second.
void SleepToNextStory(Game& game) {
  game.SleepIntoDecision();
  EXPECT_FALSE(game.IsShown("decisionPanel"));
  game.SleepIntoDecision();
}

struct Outcome {
  std::string answer;
  // Either, where a coin is tossed.
  std::array<float, 2> money{};
  // These are changes against the stock set before the answer, so a field left at 0 demands that
  // nothing moves.
  float food = 0;
  float wood = 0;
  float iron = 0;
};

void AnswerAllSix(const std::array<Outcome, 6>& outcomes) {
  Game game;
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.answer);
    SleepToNextStory(game);
    game.Do("press escape\nexpect tidy");
    EXPECT_TRUE(PlayerController::Instance->freezed);
    // A fixed stock before each answer makes the change readable by itself. It also leaves enough
    // to pay: 500 covers the loss of 100, and 10 food the whole donation.
    game.Do("set money float 500\nset food float 10\nset wood float 0\nset iron float 0");
    game.Do("click " + outcome.answer);

    const float gain = game.Money() - 500;
    EXPECT_TRUE(gain == outcome.money[0] || gain == outcome.money[1]) << gain;
    EXPECT_EQ(game.store.Get(keys::kFood), 10 + outcome.food);
    EXPECT_EQ(game.store.Get(keys::kWood), outcome.wood);
    EXPECT_EQ(game.store.Get(keys::kIron), outcome.iron);
    EXPECT_FALSE(PlayerController::Instance->freezed);
  }
  // Two more nights bring no seventh story, and the stored count stands at 7 after six answers.
  SleepToNextStory(game);
  game.Do("expect hidden decisionPanel\nexpect stored decisionpanelcount == 7");
}

TEST(Decisions, CaesarRewardsTheGenerous) {
  AnswerAllSix({{{"GiveMoneyToBeggar", {-10, -10}},
                 {.answer = "DonateFood", .food = -10},
                 {.answer = "TakeLeft", .wood = 10},
                 {"Left", {100, -100}},
                 {"ThirdHundredCoin", {300, 300}},
                 {"TakeSupport", {200, 200}, 10, 20, 10}}});
}

TEST(Decisions, TheGreedyGoEmptyHanded) {
  AnswerAllSix({{{"StealHerMoney", {20, -20}},
                 {"IgnoreTheMessage"},
                 {.answer = "TakeRight", .iron = 5},
                 {"Right", {100, -100}},
                 {"ThirdHundredOneCoin"},
                 {"TakeSupport"}}});
}

TEST(Decisions, AStoryLeftUnansweredComesAgain) {
  Game game;
  SleepToNextStory(game);
  game.Reload();
  EXPECT_FALSE(game.IsShown("decisionPanel"));
  SleepToNextStory(game);
  EXPECT_TRUE(game.IsShown("GiveMoneyToBeggar"));
}

}  // namespace
}  // namespace lanista
