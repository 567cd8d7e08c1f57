/*
 * Checks which enter and exit events a trigger reports, and in what order, by comparing text logs.
 * Each Sentry appends a plus or minus and the other collider's tag, so one string holds the whole
 * history and a doubled or missing event shows up. The fixture supplies a thin gate across z = 0
 * for things to walk, fall or be placed through.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/rigid_body.h"
#include "support/solids.h"
#include "support/stage.h"

namespace lanista {
namespace {

struct Sentry : Component {
  void OnTriggerEnter(Collider& other) override {
    log += "+" + other.Tag();
    if (hidesVisitors) other.Owner().Hide();
  }
  void OnTriggerExit(Collider& other) override { log += "-" + other.Tag(); }

  std::string log;
  bool hidesVisitors = false;
};

class TriggerTest : public testing::Test {
 protected:
  TriggerTest() { gate.SetTag("gate"); }

  Object& Add(const char* tag, Vec3 position) {
    Object& object = world.Root().AddChild(tag, position);
    object.SetTag(tag);
    return object;
  }

  // Order matters: each member below is initialised from the one before it, and the constructor
  // then tags the finished gate.
  Stage stage{[](World& world) { AddFloor(world, 30).SetTag("floor"); }};
  World& world = stage.GetWorld();
  Object& gate = AddSolid(world, Shape::Box({3, 3, 0.1F}, {0, 1, 0}), ColliderRole::kTrigger);
  Sentry& sentry = gate.Add<Sentry>();
};

TEST_F(TriggerTest, BothSidesHearOfAMoverPassingButNotOfOnePutAcross) {
  auto& player = Add("Player", {0, 0, -2}).Add<CapsuleMover>();
  const Sentry& own = player.Owner().Add<Sentry>();
  for (int frame = 0; frame < 80; ++frame) {
    player.Move({0, -0.1F, 0.05F});
    stage.RunFrames(1);
  }
  player.Teleport({0, 0, -2});
  stage.RunFrames(2);
  EXPECT_EQ(sentry.log, "+Player-Player");
  EXPECT_EQ(own.log, "+gate-gate");
}

TEST_F(TriggerTest, NoticesAnAgentThatCrossesWithinOneLongFrame) {
  auto& runner = Add("runner", {0, 0, -6}).Add<NavAgent>();
  runner.Owner().Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  runner.speed = 3;
  runner.SetDestination({0, 0, 8});
  world.SetTimeScale(15);
  // At 10 frames a second and a scale of 15, a frame lasts 1.5 s, or 4.5 m at speed 3. The runner
  // can thus step from z = -1.5 to 3, right over the gate.
  stage.Run(1, 10);
  EXPECT_EQ(sentry.log, "+runner-runner");
}

TEST_F(TriggerTest, ReportsWhatIsAlreadyInsideEachTimeItIsShown) {
  gate.Hide();
  Add("sleeper", Vec3(0)).Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
  stage.RunFrames(2);
  Add("mess", kRight).Add<Collider>(Shape::Sphere(0.2F));
  for (const bool washes : {false, true, false}) {
    sentry.hidesVisitors = washes;
    gate.Show();
    // Hiding the gate logs no exits. The second round logs both visitors and hides them, which
    // leaves the third nothing to report.
    stage.RunFrames(3);
    gate.Hide();
  }
  EXPECT_EQ(sentry.log, "+sleeper+mess+sleeper+mess");
}

TEST_F(TriggerTest, OneOnABodyNoticesTheGroundButNotItsOwnBody) {
  Object& die = Add("die", {0, 3, 0});
  die.Add<Collider>(Shape::Box(Vec3(0.1F)), ColliderRole::kMovable);
  std::vector<Sentry*> faces;
  for (const float side : {-1.0F, 1.0F}) {
    Object& face = die.AddChild("face", kUp * side * 0.05F);
    face.Add<Collider>(Shape::Sphere(0.01F), ColliderRole::kTrigger);
    faces.push_back(&face.Add<Sentry>());
  }
  // A bounce could lift the lower face off the floor and log it again. At rest that face is at y =
  // 0 and the upper at 0.1, both still within the gate, so neither logs an exit.
  die.Add<RigidBody>().bounciness = 0;
  stage.Run(3);
  EXPECT_EQ(faces[0]->log, "+gate+floor");
  EXPECT_EQ(faces[1]->log, "+gate");
  EXPECT_NE(sentry.log.find("+die"), std::string::npos);
}

}  // namespace
}  // namespace lanista
