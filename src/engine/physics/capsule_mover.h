#pragma once

#include <functional>

#include "engine/physics/casts.h"

namespace lanista {

// An upright capsule that goes where it is told, as far as the world lets it: it slides along walls, climbs
// steps and gentle slopes, and is itself a collider. It has no gravity of its own.
//   mover.Move((walk + fall) * DeltaTime());
class CapsuleMover : public Collider {
 public:
  // The gap it keeps from everything.
  static constexpr float kSkinWidth = 0.02F;

  // It starts with its feet at its object's origin.
  explicit CapsuleMover(float radius = 0.3F, float height = 1.8F);

  void Move(Vec3 motion);
  void Teleport(Vec3 position);
  // Whether the last Move pressed it onto something it can stand on.
  bool IsGrounded() const { return grounded_; }
  // How fast the last Move really took it.
  Vec3 Velocity() const { return velocity_; }

  float Radius() const { return GetShape().size.x / 2; }
  float Height() const { return GetShape().size.y; }
  Vec3 Center() const { return GetShape().center; }

  float stepHeight = 0.35F;
  float slopeLimit = 46;
  // Called after a Move, once for each collider it ran into or stood on, with the direction of the move.
  std::function<void(const RayHit& hit, Vec3 direction)> onHit;

 private:
  bool grounded_ = false;
  // The height of what it stands on, from which a step is measured.
  float footing_ = 0;
  Vec3 velocity_{0};
};

}  // namespace lanista
