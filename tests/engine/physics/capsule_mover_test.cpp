/*
 * Walks a capsule into ledges, ramps, walls, corners and a figure at 20, 60 and 144 frames a
 * second, and checks where it comes to rest. Walker owns the stage and plays the part of a
 * player's update: it sets the fall speed, steps the stage and then moves the capsule. Walk
 * returns the distance covered, so creeping or shaking shows up even when the capsule ends where
 * it began.
 */
#include "engine/physics/capsule_mover.h"

#include <gtest/gtest.h>

#include "support/solids.h"
#include "support/stage.h"

namespace lanista {
namespace {

// Walks as a player does, pressed to the ground while he is on it.
struct Walker {
  Walker(const std::function<void(World&)>& build, Vec3 start, int framesPerSecond)
      : stage([&](World& world) {
          AddFloor(world);
          build(world);
        }),
        mover(stage.GetWorld().Root().AddChild("player", start).Add<CapsuleMover>()),
        frame(1.0F / float(framesPerSecond)) {}

  // Gives the length of the way he went.
  float Walk(Vec3 velocity, float seconds) {
    float travelled = 0;
    // The division is rounded because a float result just under a whole number would otherwise
    // lose a frame.
    for (int i = int(std::lround(seconds / frame)); i > 0; --i) {
      const Vec3 before = Position();
      // On the ground a steady 5 downwards keeps contact on falling slopes; in the air the speed
      // grows by 25 a second.
      fall = mover.IsGrounded() ? 5 : fall + 25 * frame;
      stage.Frame(frame);
      mover.Move((velocity - kUp * fall) * frame);
      travelled += Distance(before, Position());
    }
    return travelled;
  }
  Vec3 Position() const { return mover.Owner().Position(); }

  // It comes before mover because the constructor adds the mover to this stage's world.
  Stage stage;
  CapsuleMover& mover;
  float frame;
  float fall = 0;
};

class CapsuleMoverTest : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CapsuleMoverTest, testing::Values(20, 60, 144));

// The front face lies at z = 0 and the top at the given height.
Shape Ledge(float height) { return Shape::Box({4, height, 8}, {0, height / 2, 4}); }

TEST_P(CapsuleMoverTest, ClimbsStepsAndSlopesButNothingHigherOrSteeper) {
  // The stairs set each box 0.3 further back and 0.2 higher. In the wall in courses the lower box
  // is low enough to climb, but the upper one stands flush with it and leaves no tread.
  const struct {
    const char* name;
    std::vector<Shape> shapes;
    bool climbs;
  } cases[] = {
      {"kerb", {Ledge(0.1F)}, true},
      {"high step", {Ledge(0.35F)}, true},
      {"round plinth", {Shape::Cylinder(3, 0.25F, {0, 0.125F, 3})}, true},
      {"stairs",
       {Ledge(0.2F), Shape::Box({4, 0.4F, 8}, {0, 0.2F, 4.3F}), Shape::Box({4, 0.6F, 8}, {0, 0.3F, 4.6F})},
       true},
      {"ramp", {Ramp(35)}, true},
      {"hillside", {MeshRamp(35)}, true},
      {"bench", {Ledge(0.45F)}, false},
      {"wall in courses", {Ledge(0.2F), Shape::Box({4, 2, 8}, {0, 1.2F, 4})}, false},
      {"bank", {Ramp(60)}, false},
      {"cliff", {MeshRamp(60)}, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Walker walker(
        [&](World& world) {
          for (const Shape& shape : test.shapes) AddSolid(world, shape);
        },
        {0, 0, -1}, GetParam());
    walker.Walk({0, 0, 3}, 1);
    EXPECT_TRUE(walker.mover.IsGrounded());
    // From z = -1 at speed 3, one second leads to 2 if the way is climbed; otherwise the capsule
    // stops about 0.25 short of the face.
    EXPECT_NEAR(walker.Position().z, test.climbs ? 2 : -0.25F, 0.15F);
    EXPECT_EQ(walker.Position().y > 0.09F, test.climbs);
    // Having climbed, it is left to stand on the slope or step; having failed, it keeps pushing
    // against the obstacle.
    EXPECT_LT(walker.Walk(test.climbs ? Vec3(0) : Vec3(0, 0, 3), 1), 0.01F)
        << "It must neither creep nor shake";
  }
}

TEST_P(CapsuleMoverTest, SlidesAlongAWallAndThroughItsDoorway) {
  Walker walker([](World& world) { AddGateway(world, 1.2F); }, {-6, 0, -0.52F}, GetParam());
  // The wall takes the forward part of the motion, which leaves 2 a second sideways, or 4 in all.
  // The next walk carries it from about x = -2 into the doorway.
  EXPECT_NEAR(walker.Walk({2, 0, 3}, 2), 4, 0.01F);
  EXPECT_LT(Distance(walker.mover.Velocity(), {2, 0, 0}), 0.02F);
  walker.Walk({2, 0, 3}, 2);
  EXPECT_GT(walker.Position().z, 1);
}

TEST_P(CapsuleMoverTest, ComesToAStandstillInCorners) {
  for (const float angle : {160.0F, 120.0F, 90.0F, 30.0F}) {
    Walker walker(
        [&](World& world) {
          for (const float side : {-1.0F, 1.0F}) {
            AddSolid(world, Shape::Box({0.1F, 3, 20}, {50, 1.5F, 50}, Yaw(side * angle / 2)));
          }
        },
        {50.1F, 0, 47}, GetParam());
    walker.Walk({0.5F, 0, 6}, 2);
    EXPECT_LT(walker.Walk({0.5F, 0, 6}, 1), 0.02F) << angle;
    // At rest the centre is 0.37 from both walls' middle planes. For 90 degrees that puts it 0.37
    // / sin(45), about 0.52, before the point where they cross.
    EXPECT_NEAR(walker.Position().z, 50 - 0.37F / std::sin(Radians(angle / 2)), 0.15F) << angle;
  }
}

TEST_P(CapsuleMoverTest, FallsFromAHeightAndIsStoppedButNotShovedByPeople) {
  Walker walker([](World&) {}, {0, 30, -2}, GetParam());
  Object& guard = AddSolid(walker.stage.GetWorld(), Shape::Figure(), ColliderRole::kCharacter);
  bool bumped = false;
  walker.mover.onHit = [&](const RayHit& hit, Vec3) { bumped = bumped || &hit.collider->Owner() == &guard; };
  walker.Walk(Vec3(0), 1);
  // At 25 a second squared the first second covers about 12.5 of the 30, and the next is enough to
  // land.
  EXPECT_FALSE(walker.mover.IsGrounded());
  walker.Walk(Vec3(0), 1);
  walker.Walk({0, 0, 3}, 1);
  EXPECT_LT(Distance(walker.Position(), {0, 0, -0.62F}), 0.01F);
  EXPECT_TRUE(bumped);
  // The figure now overlaps the capsule, 0.22 away, and the capsule must stay where it is.
  guard.SetPosition({0, 0, -0.4F});
  EXPECT_LT(walker.Walk(Vec3(0), 1), 0.001F);
}

}  // namespace
}  // namespace lanista
