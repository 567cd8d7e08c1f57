/*
 * Lets bodies move on a Stage and compares where they end with heights worked out from the sizes
 * of their shapes. AddProp puts a movable collider and then a RigidBody on a new object, and the
 * tests steer it through the body or its owner. Frame rate, shape and time scale vary where speed
 * could carry a body through a surface.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include "support/solids.h"
#include "support/stage.h"

namespace lanista {
namespace {

RigidBody& AddProp(World& world, Shape shape, Vec3 position) {
  Object& prop = world.Root().AddChild("prop", position);
  prop.Add<Collider>(std::move(shape), ColliderRole::kMovable);
  return prop.Add<RigidBody>();
}

TEST(RigidBody, AForceActsOnceAtTheNextFixedStep) {
  Stage stage([](World&) {});
  RigidBody& body = AddProp(stage.GetWorld(), Shape::Sphere(0.1F), Vec3(0));
  body.useGravity = false;
  body.AddForce({100, 0, 0});
  // This frame is too short to reach a fixed step, so the force waits. It then counts for a single
  // step: 100 becomes a speed of 2, and coasting for the rest of the second covers about 2.
  stage.Frame(0.01F);
  EXPECT_EQ(body.Velocity(), Vec3(0));
  stage.Run(1);
  EXPECT_NEAR(body.Velocity().x, 2, 0.05F);
  EXPECT_NEAR(body.Owner().Position().x, 2, 0.1F);
}

TEST(RigidBody, ADieSpunAbsurdlyHardComesToRestFlatOnTheTable) {
  for (const int framesPerSecond : {20, 60, 144}) {
    Stage stage([](World& world) { AddSolid(world, Shape::Box({4, 0.05F, 4}, {0, 0.775F, 0})); });
    Rng random(uint64_t(framesPerSecond) + 1);
    RigidBody& die = AddProp(stage.GetWorld(), Shape::Box(Vec3(0.1F)), Vec3(0));
    for (int roll = 0; roll < 8; ++roll) {
      die.Owner().SetPosition({0, 1.2F, 0});
      die.AddForce({0, 0, 40});
      for (int frame = 0; frame < framesPerSecond * 3 / 10; ++frame) {
        die.Owner().SetRotation(Euler(random.Range(0, 90), random.Range(0, 90), 0));
        die.AddTorque(Vec3(random.Value(), random.Value(), 0.1F) * 1e14F);
        stage.Frame(1.0F / float(framesPerSecond));
      }
      stage.Run(2, framesPerSecond);
      const Vec3 rest = die.Owner().Position();
      // The table's top is at 0.775 + 0.025 = 0.8, and half a die adds 0.05. Balanced on an edge,
      // its centre would be near 0.871 and fail.
      EXPECT_NEAR(rest.y, 0.85F, 0.003F);
      EXPECT_LT(Length(Flat(rest)), 1.3F);
      stage.Run(3, framesPerSecond);
      EXPECT_EQ(die.Velocity(), Vec3(0));
      EXPECT_LT(Distance(die.Owner().Position(), rest), 0.002F);
    }
  }
}

TEST(RigidBody, ASmallFastThingStopsOnAThinShelfAndFallsWhenTheShelfGoes) {
  for (const Shape& shape : {Shape::Box(Vec3(0.04F)), Shape::Sphere(0.02F), Shape::Cylinder(0.02F, 0.04F)}) {
    Stage stage([](World& world) { AddFloor(world); });
    World& world = stage.GetWorld();
    Object& shelf = AddSolid(world, Shape::Box({20, 0.01F, 20}, {0, 1, 0}));
    RigidBody& body = AddProp(world, shape, {0, 40, 0});
    // Falling 39 m takes about 2.8 s under ordinary gravity, too long for one second unscaled. The
    // body lands at some 28 m/s on a shelf 0.01 thick.
    world.SetTimeScale(15);
    stage.Run(1);
    EXPECT_NEAR(body.Owner().Position().y, 1.025F, 0.005F);
    shelf.Hide();
    stage.Run(1);
    EXPECT_NEAR(body.Owner().Position().y, 0.02F, 0.005F);
  }
}

TEST(RigidBody, IsCarriedWhileKinematicAndDropsThroughItsBearer) {
  Stage stage([](World& world) { AddFloor(world); });
  Object& bearer = AddSolid(stage.GetWorld(), Shape::Figure(), ColliderRole::kCharacter);
  RigidBody& bucket = AddProp(stage.GetWorld(), Shape::Cylinder(0.15F, 0.3F, {0, 0.15F, 0}), {0, 1, 0});
  bucket.SetKinematic(true);
  bucket.Owner().SetParent(bearer);
  bearer.SetPosition({3, 0, 0});
  stage.Run(1);
  EXPECT_EQ(bucket.Owner().Position(), Vec3(3, 1, 0));
  bucket.SetKinematic(false);
  stage.Run(3);
  // Let go inside the bearer's figure, the bucket would be shoved sideways if the two collided.
  EXPECT_LT(Length(Flat(bucket.Owner().Position()) - Vec3(3, 0, 0)), 0.15F);
  EXPECT_NEAR(bucket.Owner().Position().y, 0, 0.005F);
}

}  // namespace
}  // namespace lanista
