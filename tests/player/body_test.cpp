/*
 * Plays a real game through scripted keys, sticks, mouse and fingers, and reads back what the
 * player's body did: pace, view, footsteps, controls on screen, panels, and where his feet ended
 * up. The short helpers reach him through static instances, so a Game has to be built before they
 * are called. Tests are mostly one continuous story: a held axis stays held until it is set again,
 * and later steps lean on the state that earlier ones left.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "player/body/camera_controller.h"
#include "player/body/first_person_controller.h"
#include "player/controls/screen_controls.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"
#include "player/zones/player_in_ludus_manager.h"
#include "support/game.h"

namespace lanista {
namespace {

// The middle of the arena: level sand, with nobody on it.
constexpr Placement kOpenGround{{0, 0.05F, -4}, 0};

FirstPersonController& Motor() { return *FirstPersonController::Instance; }
Vec3 Feet() { return Motor().Owner().Position(); }
Camera& View() { return *Motor().m_cameraController->m_cam; }
Vec3 ViewAngles() { return ToEuler(Motor().m_cameraController->m_pitchTranform->Rotation()); }

// Gives the speed in units a second: after a second for the pace to settle, the straight distance
// covered in half a second is doubled, so 2 units read as 4. The stick is not released on return,
// and the gait carries over into the next call.
float PaceWith(Game& game, Vec2 stick) {
  Motor().PlaceAt(kOpenGround);
  game.input.HoldAxis("Horizontal", stick.x);
  game.input.HoldAxis("Vertical", stick.y);
  game.Wait(1);
  const Vec3 from = Feet();
  game.Wait(0.5);
  return Distance(from, Feet()) * 2;
}

TEST(Body, TheStickChoosesThePace) {
  Game game;
  const MotorSettings& tuned = Motor().settings;
  // In order: between 0.6 and 0.7 he keeps the gait he had.
  const std::pair<Vec2, float> cases[] = {{{0, 0.1F}, tuned.walkSpeed},
                                          {{0, 0.65F}, tuned.walkSpeed},
                                          {{0, 0.75F}, tuned.runSpeed},
                                          {{0, 0.65F}, tuned.runSpeed},
                                          {{0, 0.55F}, tuned.walkSpeed},
                                          {{1, 0}, tuned.walkSpeed * tuned.moveSideSpeedPercent},
                                          {{0, -1}, tuned.walkSpeed * tuned.moveBackwardsSpeedPercent},
                                          {{0.5F, -0.5F}, tuned.walkSpeed},
                                          {{0, 0}, 0}};
  // One game serves all the rows, since each starts with the gait the last one left: 0.65 walks
  // after 0.1 but runs after 0.75. The diagonal row expects plain walking speed, with neither the
  // sideways nor the backwards percentage taken off.
  for (const auto& [stick, pace] : cases)
    EXPECT_NEAR(PaceWith(game, stick), pace, 0.05F) << stick.x << " " << stick.y;
}

TEST(Body, RunningWidensTheViewAndQuickensTheSteps) {
  Game game;
  const float atRest = View().fieldOfView;
  // The audio log covers the whole world, so steps of people walking about could be counted as the
  // player's.
  game.Get("Townspeople").Hide();
  // The log is cleared first and PaceWith then runs for 1.5 seconds, so each count covers the same
  // span, settling time included.
  const auto stepsAt = [&](float push) {
    AudioOf(game.GetWorld()).ClearLog();
    PaceWith(game, {0, push});
    return std::ranges::count_if(AudioOf(game.GetWorld()).Log(), [](const auto& played) {
      return played.name.starts_with("dirtFootsteps") && played.volume == 0.7F;
    });
  };
  const auto walking = stepsAt(0.5F);
  EXPECT_GE(walking, 3);
  EXPECT_GT(stepsAt(1), walking);
  // Must come straight after the running call, while the view is still wide. The standing call
  // that follows gives it 1.5 seconds to narrow again.
  EXPECT_NEAR(View().fieldOfView, Motor().m_cameraController->cameraZoom.runFOV, 1);
  EXPECT_EQ(stepsAt(0), 0);
  EXPECT_FLOAT_EQ(View().fieldOfView, atRest);
}

TEST(Body, AFrozenPlayerNeitherMovesNorLooksAndHasTheMouseBack) {
  Game game;
  EXPECT_TRUE(game.display.pointerCaptured);
  game.Do("key T");
  const Vec3 stood = Feet();
  const Vec3 looked = ViewAngles();
  game.Do("axis Vertical 1\naxis MX 5\nkey Space\nwait 0.2");
  EXPECT_FALSE(game.display.pointerCaptured);
  EXPECT_LT(Distance(Feet(), stood), 0.001F);
  EXPECT_LT(Distance(ViewAngles(), looked), 0.01F);

  // The stick is let go first, so that the rise of the feet can only come from the jump, which the
  // same key failed to give while he was frozen.
  game.Do("axis Vertical 0\nkey Escape\nkey Space\nwait 0.2");
  EXPECT_TRUE(game.display.pointerCaptured);
  EXPECT_GT(Feet().y, stood.y + 0.3F);
}

TEST(Body, TheMouseTurnsTheSameAtAnyFrameRateAndNeverPastTheZenith) {
  Game game;
  for (const int rate : {20, 60, 144}) {
    Motor().PlaceAt(kOpenGround);
    for (int frame = 0; frame < rate; ++frame) {
      // Each rate shares out the same total over one second: 25 by -250 a frame at 20 frames,
      // about 3.5 by -35 at 144. The sideways 500 must come to 60 degrees, while the vertical part
      // is large enough to run into the limit.
      game.input.FeedMouseMotion(Vec2(500, -5000) / float(rate));
      game.Frame(1 / float(rate));
    }
    game.Wait(0.5);
    EXPECT_NEAR(ViewAngles().y, 60, 0.1F) << rate;
    // DeltaAngle folds the pitch into a signed angle before comparing, so 280 counts as -80.
    EXPECT_NEAR(DeltaAngle(0, ViewAngles().x), Motor().m_cameraController->lookAngleMinMax.x, 0.1F) << rate;
  }
}

TEST(Body, TwoFingersWalkAndLookAtOnce) {
  using enum PointerEvent::Kind;
  Game game({.touch = true});
  Motor().PlaceAt(kOpenGround);
  // Finger 1 goes down off the joystick's centre and never moves again, which has to keep him
  // walking while finger 2 drags two pixels a step. The separate ids keep the two gestures apart.
  game.input.FeedPointer({kDown, 1, game.Get<Widget>("joystick").ScreenRect().Center() - Vec2(0, 60)});
  game.input.FeedPointer({kDown, 2, {450, 250}});
  for (int frame = 1; frame <= 60; ++frame) {
    game.input.FeedPointer({kMove, 2, {450 + 2 * frame, 250}});
    game.Step();
  }
  EXPECT_GT(Distance(Feet(), kOpenGround.position), 4);
  EXPECT_GT(ViewAngles().y, 25);
}

TEST(Body, TheControlsFollowTheCamera) {
  Game game({.touch = true});
  // Two steps let the controls catch up with the change. Names come in the order of the list, each
  // followed by a space, so an empty string means that none of the five is shown.
  const auto shown = [&] {
    game.Step(2);
    std::string names;
    for (const char* name : {"touchpad", "joystick", "interactButton", "leaveViewButton", "arenaWButton"}) {
      if (game.IsShown(name)) names += std::string(name) + " ";
    }
    return names;
  };
  EXPECT_EQ(shown(), "touchpad joystick ");
  game.Do("goto warsign");
  EXPECT_EQ(shown(), "touchpad joystick interactButton ");
  game.Do("click interactButton");
  EXPECT_EQ(shown(), "");
  game.Do("click SignBoardClose");
  EXPECT_FALSE(PlayerController::Instance->freezed);

  PlayerCameraController::Instance->ClosePlayerCamera();
  EXPECT_EQ(shown(), "leaveViewButton ");
  // A bare object is enough here: once the pointer is set, the arena's controls replace the leave
  // button, though the player's own camera is still closed.
  ScreenControls::Instance->arenaCam2 = &game.GetWorld().Root().AddChild();
  EXPECT_EQ(shown(), "touchpad arenaWButton ");
}

TEST(Body, TheArenasGateBarsTheSandUntilItIsOpened) {
  Game game;
  const auto fromTheMiddle = [] { return glm::length(FirstPersonController::Instance->Owner().Position()); };
  game.Do("goto atArena\naxis Vertical 1\nwait 5");
  EXPECT_GT(fromTheMiddle(), 15);
  // The stick is still pushed forward from the script above, so opening the gate is all it takes
  // for him to walk in.
  game.Do("press interact\nwait 4");
  EXPECT_LT(fromTheMiddle(), 14);
}

TEST(Body, EachZoneBringsDownItsOwnPanel) {
  Game game;
  // The names are joined, so two panels down at once would read as "schoolfarm" and match no step.
  const auto down = [&zones = *PlayerInLudusManager::Instance] {
    return std::string(zones.ludusTopPanelAnim->GetBool("on") ? "school" : "") +
           (zones.farmTopPanelAnim->GetBool("on") ? "farm" : "") +
           (zones.moneyInfoPanel->GetBool("on") ? "town" : "");
  };
  // The steps build on each other. The first Tab puts the farm's panel away, a second one straight
  // after changes nothing, and one half a second later brings it back. Walking into another zone
  // brings down its panel even after Tab has hidden the last.
  const std::pair<const char*, const char*> steps[] = {
      {"wait 0", "school"},          {"walk atFarm", "farm"},     {"key Tab", ""},          {"key Tab", ""},
      {"wait 0.5\nkey Tab", "farm"}, {"walk atSchool", "school"}, {"walk atForum", "town"}, {"key Tab", ""},
      {"walk atSchool", "school"}};
  for (const auto& [script, panel] : steps) {
    game.Do(script);
    EXPECT_EQ(down(), panel) << script;
  }
}

constexpr const char* kPlaces[] = {"atArena",  "atForum",   "atSlaveMarket", "atSchool",  "atFarm",
                                   "atTavern", "atHarbour", "atCrypt",       "atTownGate"};

TEST(Body, EveryPlaceIsUnderHalfAMinuteFromBed) {
  Game game;
  for (const std::string place : kPlaces) {
    game.Do("goto bed");
    const Json answer = game.Answer("walk " + place);
    // Stops here on a failed walk, before the time is read from its answer.
    ASSERT_EQ(answer["ok"], true) << place << answer;
    EXPECT_LT(answer["seconds"].get<float>(), 30) << place;
    EXPECT_LT(Distance(Feet(), game.Get(place).Position()), 1.5F) << place;
  }
}

TEST(Body, RunningAndJumpingBlindlyNeverLeavesTheTown) {
  Game game;
  // The fixed seed gives the same headings on every run, so a failure can be repeated.
  Rng dice(5);
  for (const std::string place : kPlaces) {
    game.Do("goto " + place + "\naxis Vertical 1");
    for (int leg = 0; leg < 12; ++leg) {
      Motor().m_cameraController->SetView(dice.Range(0, 360), 0);
      // Six hops of 0.45 seconds make a leg of 2.7 seconds on one heading, with the stick held
      // forward throughout.
      for (int hop = 0; hop < 6; ++hop) game.Do("key Space\nwait 0.45");
      ASSERT_GT(Feet().y, -0.7F) << Feet().x << " " << Feet().z;
    }
    game.Do("axis Vertical 0\nwait 1");
    EXPECT_TRUE(NavMesh::Of(game.GetWorld()).Nearest(Feet(), 4)) << Feet().x << " " << Feet().z;
  }
}

TEST(Body, OneWhoFallsIsPutBack) {
  Game game;
  const Vec3 stood = Feet();
  Motor().Owner().SetPosition(stood - kUp * 30.0F);
  game.Wait(1);
  EXPECT_LT(Distance(Feet(), stood), 1);
}

}  // namespace
}  // namespace lanista
