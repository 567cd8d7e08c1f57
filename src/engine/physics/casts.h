#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace lanista {

constexpr Vec3 kGravity{0, -9.81F, 0};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

struct CastFilter {
  LayerMask layers = kAllLayers & ~MaskOf(Layer::kIgnoreRaycast);
  bool triggers = false;
};

// The nearest hit, with everything where it is at this moment. A cast passes out of a collider that it
// starts in, so one from the player's eyes never hits the player.
//   if (auto hit = Raycast(GetWorld(), eye.Position(), eye.Forward(), 3, {.triggers = true})) ...
std::optional<RayHit> Raycast(World& world, Vec3 origin, Vec3 direction, float reach, CastFilter filter = {});
std::optional<RayHit> SphereCast(World& world, Vec3 origin, float radius, Vec3 direction, float reach,
                                 CastFilter filter = {});
// Whether a shape given in world space touches any collider. The shape cannot be a mesh.
bool Overlaps(World& world, const Shape& shape, CastFilter filter = {});

}  // namespace lanista
