/*
 * Checks rays, swept spheres and overlaps against several shapes, and against a scene that changes
 * between casts. Expected values follow from plain geometry, seen from the origin looking forward.
 * Neither test runs a frame, so the queries must see transforms, layers and visibility as they are
 * at the call.
 */
#include "engine/physics/casts.h"

#include <gtest/gtest.h>

#include "support/solids.h"
#include "support/stage.h"

namespace lanista {
namespace {

TEST(Casts, HitEveryKindOfShapeAtItsSurface) {
  const Vec3 at(0, 0, 5);
  // Distances run to the near surface. The box turned by 45 degrees has its face 1 from its
  // centre, which along the ray is the square root of 2, and the capsule lies along the ray with
  // its end 2 before its centre.
  const struct {
    Shape shape;
    float distance;
    Vec3 normal;
  } cases[] = {
      {Shape::Box({2, 2, 2}, at), 4, -kForward},
      {Shape::Box({8, 2, 2}, at, Yaw(45)), 5 - std::sqrt(2.0F), Yaw(45) * -kForward},
      {Shape::Sphere(1, at), 4, -kForward},
      {Shape::Capsule(0.5F, 4, at, Euler(90, 0, 0)), 3, -kForward},
      {Shape::Cylinder(0.5F, 4, at), 4.5F, -kForward},
      {Shape::Triangles({{{-2, -2, 5}, {0, 2, 5}, {2, -2, 5}}, {0, 1, 2}}), 5, -kForward},
  };
  for (const auto& [shape, distance, normal] : cases) {
    SCOPED_TRACE(int(shape.kind));
    Stage stage([&shape = shape](World& world) { AddSolid(world, shape); });
    World& world = stage.GetWorld();
    const auto ray = Raycast(world, Vec3(0), kForward, 10);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, distance, 0.005F);
    EXPECT_LT(Distance(ray->normal, normal), 0.03F);
    const auto ball = SphereCast(world, Vec3(0), 0.2F, kForward, 10);
    ASSERT_TRUE(ball);
    // The ball's centre stops short of the surface, and normal.z is negative, so the term
    // subtracts: 3.8 for a face at 4 seen straight on, and more than 0.2 less for the slanted one.
    EXPECT_NEAR(ball->distance, distance + 0.2F / normal.z, 0.01F);
    EXPECT_FALSE(Raycast(world, Vec3(0), kForward, distance - 0.05F));
    EXPECT_TRUE(Overlaps(world, Shape::Sphere(0.1F, kForward * distance)));
    EXPECT_FALSE(Overlaps(world, Shape::Sphere(0.1F, kForward * (distance - 0.2F))));
  }
}

TEST(Casts, SeeTheSceneAsItIsNowWithoutAFrame) {
  Stage stage([](World&) {});
  World& world = stage.GetWorld();
  // The ray starts inside this sphere, which must not count as a hit; the trigger behind it is met
  // at 1.5, and just when triggers are asked for.
  AddSolid(world, Shape::Sphere(1), ColliderRole::kCharacter);
  AddSolid(world, Shape::Sphere(0.5F, {0, 0, 2}), ColliderRole::kTrigger);
  Object& cart = world.Root().AddChild();
  Object& crate = cart.AddChild();
  crate.Add<Collider>(Shape::Box(Vec3(2)));
  const auto distance = [&](CastFilter filter = {}) {
    // A miss falls back to a default RayHit, so the checks below read 0 as nothing hit.
    return std::round(10 * Raycast(world, Vec3(0), kForward, 20, filter).value_or(RayHit{}).distance) / 10;
  };

  cart.SetPosition({0, 0, 6});
  EXPECT_EQ(distance(), 5);
  EXPECT_EQ(distance({.triggers = true}), 1.5F);
  cart.SetPosition({0, 0, 9});
  // The parent's scale doubles the crate's half size to 2, so its face is at 9 - 2 = 7.
  cart.SetLocalScale(Vec3(2));
  EXPECT_EQ(distance(), 7);
  crate.SetLayer(Layer::kIgnoreRaycast);
  EXPECT_EQ(distance(), 0);
  EXPECT_EQ(distance({.layers = kAllLayers}), 7);
  cart.Hide();
  EXPECT_EQ(distance({.layers = kAllLayers}), 0);
}

}  // namespace
}  // namespace lanista
