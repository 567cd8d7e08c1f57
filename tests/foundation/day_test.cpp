/*
 * Tests how time passes: the running clock, the skip of some hours, the night's sleep and the
 * stock of a new game. The tests set the time directly, let the game run or sleep, and then read
 * the clock, the day, the energy and the panels.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "foundation/energy_manager.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/time/game_timer.h"
#include "player/panels/player_controller.h"
#include "support/game.h"

namespace lanista {
namespace {

TEST(Clock, ShowsMinutesAndWrapsAtMidnightWithoutANewDay) {
  Game game;
  GameTimer& clock = *GameTimer::Instance;
  // The digits after the point are minutes, not hundredths of an hour: 9.05 is 09:05.
  clock.game_Time = 9.05F;
  game.Step();
  EXPECT_EQ(game.Text("clockTxt"), "09:05");

  // Two minutes before midnight. The minutes must roll over from 59 to the next hour.
  clock.game_Time = 23.58F;
  game.Wait(1);
  EXPECT_EQ(game.Text("clockTxt"), "00:00");
  EXPECT_EQ(clock.game_Day, 1);
}

TEST(Clock, ASkipEndsOnTheHourOnceADay) {
  Game game;
  GameTimer::Instance->game_Time = 21.1F;
  // The escape comes while the hours are still running and must not close the panel.
  game.Do(R"(press timepanel
             slide timerSlider 4
             click TimerButton
             press escape)");
  EXPECT_TRUE(game.IsShown("timerPanel"));
  EXPECT_EQ(game.Warning(), "");
  EXPECT_EQ(game.Text("timerTxt"), "4 hours");
  while (game.GetWorld().TimeScale() > 1) game.Step();
  // 21:10 plus four hours would be 01:10, but the skip stops at the full hour.
  EXPECT_EQ(GameTimer::Instance->game_Time, 1);
  EXPECT_FALSE(game.Get<Button>("TimerButton").IsInteractable());

  game.Do("press escape");
  EXPECT_FALSE(PlayerController::Instance->freezed);
  game.Sleep();
  EXPECT_TRUE(game.Get<Button>("TimerButton").IsInteractable());
}

TEST(Night, TheFirstTwoDaysBothCountAsOne) {
  Game game;
  EnergyManager::Instance->energy = 5;
  game.Sleep();
  EXPECT_EQ(GameTimer::Instance->game_Day, 1);
  // Waking falls between about 9:00 and 9:33.
  EXPECT_NEAR(GameTimer::Instance->game_Time, 9.16F, 0.17F);
  EXPECT_EQ(EnergyManager::Instance->energy, 100);
  EXPECT_TRUE(quest::kSleep.IsComplete(game.store));
  EXPECT_FALSE(PlayerController::Instance->freezed);

  game.Sleep();
  game.Reload();
  EXPECT_EQ(GameTimer::Instance->game_Day, 2);
}

TEST(Night, ComesWhileEscapeWaitsOutTheFade) {
  Game game;
  GameTimer::Instance->game_Time = 21;
  // Both presses fall into the fade and must neither open a panel nor stop time.
  game.Do("goto bed\npress interact\nwait 0.5\npress escape\npress backpackbtn");
  EXPECT_FALSE(game.IsShown("optionsPanel"));
  EXPECT_FALSE(game.IsShown("inventoryObj"));
  EXPECT_EQ(game.GetWorld().TimeScale(), 1);

  game.Wait(2.2);
  EXPECT_EQ(game.store.Get(keys::kGameDay), 1);
  EXPECT_FALSE(PlayerController::Instance->freezed);
  game.Do("press escape");
  EXPECT_TRUE(game.IsShown("optionsPanel"));
}

TEST(NewGame, ItsStockIsDrawnOnlyOnce) {
  Game game;
  // Any sum from 2000 to 2499 will do.
  EXPECT_NEAR(game.Money(), 2249.5, 249.5);
  game.SetMoney(5);
  game.Reload();
  EXPECT_EQ(game.Money(), 5);
}

}  // namespace
}  // namespace lanista
