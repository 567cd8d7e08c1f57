/*
 * Ties a collider's place in the physics scene to its component's life: a proxy exists from
 * enabling to disabling, and moves in between just mark it as moved.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace lanista {

Collider::Collider(Shape shape, ColliderRole role) : shape_(std::move(shape)), role_(role) {}

Collider::~Collider() = default;

Shape Collider::WorldShape() const {
  const Mat4& matrix = Owner().WorldMatrix();
  // A w of 0 leaves translation out, so this is the scale along one of the shape's own axes, even
  // if it is turned within its object.
  const auto stretch = [&](Vec3 axis) { return Length(Vec3(matrix * Vec4(shape_.rotation * axis, 0))); };
  Shape world = shape_;
  world.center = TransformPoint(matrix, shape_.center);
  world.rotation = Owner().Rotation() * shape_.rotation;
  world.size *= Vec3(stretch(kRight), stretch(kUp), stretch(kForward));
  if (world.kind == Shape::Kind::kBox || world.kind == Shape::Kind::kMesh) return world;
  // What is round stays round.
  world.size.x = world.size.z = std::max(world.size.x, world.size.z);
  if (world.kind != Shape::Kind::kCylinder) world.size.y = std::max(world.size.x, world.size.y);
  // By now y holds the largest of the three: an unrotated ball of size 1 scaled by (1, 3, 2) ends
  // as (3, 3, 3).
  if (world.kind == Shape::Kind::kSphere) world.size = Vec3(world.size.y);
  return world;
}

void Collider::OnEnabled() {
  proxy_ = std::make_unique<ColliderProxy>(*this);
  PhysicsOf(GetWorld()).Add(*proxy_);
}

void Collider::OnDisabled() {
  // The physics system was given the proxy by reference, so it must let go before the proxy is
  // destroyed.
  PhysicsOf(GetWorld()).Remove(*proxy_);
  proxy_.reset();
}

void Collider::OnMoved() {
  if (proxy_) PhysicsOf(GetWorld()).MarkMoved(*proxy_);
}

void Collider::Refresh() {
  if (!proxy_) return;
  OnDisabled();
  OnEnabled();
}

}  // namespace lanista
