/*
 * Watches the estate's walkers, gate and background sounds while the game runs frame by frame.
 * Each test starts a fresh game, sets the scene by a command, by moving the player or by changing
 * the clock, and then reads the components' own state. RunUntil does not fail when its limit
 * passes, so the expectations after it must notice that.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/time/game_timer.h"
#include "player/ambient/patrols.h"
#include "player/ambient/walker.h"
#include "player/body/first_person_controller.h"
#include "support/game.h"

namespace lanista {
namespace {

void PutPlayer(Vec3 position) { FirstPersonController::Instance->PlaceAt({position}); }

// Gives the seconds it took, or the limit.
float RunUntil(Game& game, const std::function<bool()>& done, float limit = 120) {
  float seconds = 0;
  for (; seconds < limit && !done(); seconds += Game::kFrameSeconds) game.Step();
  return seconds;
}

TEST(Ambient, AWalkerStandsOnArrivingAndTakesTheSpotsFacing) {
  Game game;
  // With the guard's own behaviour off, only this errand steers the walker.
  game.Get<LudusGuard>("guard").SetEnabled(false);
  Walker& walker = game.Get<Walker>("guard");
  const Placement spot{game.Get("atSchool").Position(), 135};
  const RoutineHandle errand = walker.StartRoutine(walker.Reach(spot));
  EXPECT_TRUE(walker.anim->GetBool("walk"));
  RunUntil(game, [&] { return !walker.IsRunning(errand); });
  EXPECT_LT(Distance(walker.Owner().Position(), spot.position), 0.1F);
  EXPECT_NEAR(Heading(walker.Owner().Forward()), 135, 0.1F);

  // He already stands on the spot, so the order must not set him walking again.
  walker.WalkTo(spot);
  EXPECT_FALSE(walker.anim->GetBool("walk"));
  EXPECT_EQ(walker.agent->speed, 0);
}

TEST(Ambient, ATownspersonLingersAndThenGoesElsewhere) {
  Game game;
  const Walker& walker = game.Get<Walker>("civil");
  // Waits for a walk to begin and then to end, so that the pause is timed from its start: between
  // 4.9 and 9.1 seconds.
  RunUntil(game, [&] { return walker.IsWalking(); });
  RunUntil(game, [&] { return !walker.IsWalking(); });
  const Vec3 reached = walker.agent->Destination();
  EXPECT_NEAR(RunUntil(game, [&] { return walker.IsWalking(); }), 7, 2.1F);
  EXPECT_GT(Distance(walker.agent->Destination(), reached), 1);
}

TEST(Ambient, AGuardHaltsForThePlayerAndAlwaysWalksOn) {
  Game game;
  const Vec3 away = game.Get("atForum").Position();
  const LudusGuard& guard = game.Get<LudusGuard>("guard");
  const Walker& walker = *guard.walker;
  PutPlayer(away);
  // In mid-round, and then at the very end of it.
  for (const float left : {5.0F, 0.21F}) {
    // First finds a stretch with more than 5 to go, so that the next wait catches him on the way
    // and not still standing at an old goal.
    RunUntil(game, [&] { return walker.RemainingDistance() > 5; });
    RunUntil(game, [&] { return walker.RemainingDistance() < left; });
    PutPlayer(guard.Owner().Position() + kRight);
    game.Wait(1);
    EXPECT_FALSE(walker.IsWalking());
    EXPECT_TRUE(guard.myHeadLook->Target());
    PutPlayer(away);
    // Walking off the last 0.21 would not do: more than 1 must remain, so he has to have set out
    // on a new stretch.
    EXPECT_LT(RunUntil(game, [&] { return walker.RemainingDistance() > 1 && walker.IsWalking(); }), 10.5F);
    EXPECT_FALSE(guard.myHeadLook->Target());
  }
}

TEST(Ambient, ThePensGateOpensForWhoeverComesAndShutsAgain) {
  Game game;
  const Animator& gate = game.Get<Animator>("penGate");
  EXPECT_EQ(gate.StateName(), "closed");
  game.Do("goto penGate");
  EXPECT_EQ(gate.StateName(), "open");
  game.Do("goto atFarm\nwait 8");
  EXPECT_EQ(gate.StateName(), "closed");
}

TEST(Ambient, CricketsTakeOverFromTheBirdsAtNight) {
  Game game;
  // References, so that the checks after nightfall read the current volumes and not copies from
  // the start.
  const float& birds = game.Get<AudioSource>("ambience#1").settings.volume;
  const float& crickets = game.Get<AudioSource>("ambience#2").settings.volume;
  EXPECT_TRUE(birds > 0 && crickets == 0);
  GameTimer::Instance->game_Time = 21;
  game.Wait(15);
  EXPECT_TRUE(birds == 0 && crickets > 0);
}

}  // namespace
}  // namespace lanista
