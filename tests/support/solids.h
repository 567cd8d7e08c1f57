#pragma once

#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace lanista {

inline Object& AddSolid(World& world, Shape shape, ColliderRole role = ColliderRole::kObstacle) {
  Object& object = world.Root().AddChild();
  object.Add<Collider>(std::move(shape), role);
  return object;
}

// Level at height 0.
inline Object& AddFloor(World& world, float width = 130) {
  return AddSolid(world, Shape::Box({width, 1, width}, {0, -0.5F, 0}), ColliderRole::kGround);
}

// Rises along +Z from the origin, 4 wide and 6 long.
inline Shape Ramp(float degrees) {
  const Quat tilt = Euler(-degrees, 0, 0);
  return Shape::Box({4, 1, 6}, tilt * Vec3(0, -0.5F, 3), tilt);
}

// The same slope as two triangles.
inline Shape MeshRamp(float degrees) {
  const Vec3 top = Euler(-degrees, 0, 0) * Vec3(0, 0, 6);
  return Shape::Triangles(
      {{{-2, 0, 0}, top - 2.0F * kRight, top + 2.0F * kRight, {2, 0, 0}}, {0, 1, 2, 0, 2, 3}});
}

// A wall through the origin, along X before it is turned, with a gap in the middle.
inline void AddGateway(World& world, float gap, float yaw = 0) {
  for (const float side : {-1.0F, 1.0F}) {
    AddSolid(world, Shape::Box({40, 3, 0.4F}, Yaw(yaw) * Vec3(side * (20 + gap / 2), 1.5F, 0), Yaw(yaw)));
  }
}

}  // namespace lanista
