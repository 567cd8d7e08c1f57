/*
 * Turns one-off questions about the world into visits to collider proxies: the physics system
 * finds the candidates, and a shared filter on triggers and layers decides which of them count.
 */
#include "engine/physics/casts.h"

#include "engine/physics/physics_system.h"

namespace lanista {
namespace {

bool Passes(const ColliderProxy& proxy, CastFilter filter) {
  return (filter.triggers || !proxy.collider.IsTrigger()) &&
         (filter.layers & MaskOf(proxy.collider.Owner().GetLayer()));
}

}  // namespace

std::optional<RayHit> Raycast(World& world, Vec3 origin, Vec3 direction, float reach, CastFilter filter) {
  // With a radius of 0 the swept sphere shrinks to a ray.
  return SphereCast(world, origin, 0, direction, reach, filter);
}

std::optional<RayHit> SphereCast(World& world, Vec3 origin, float radius, Vec3 direction, float reach,
                                 CastFilter filter) {
  return PhysicsOf(world).Cast(origin, radius, direction, reach,
                               [filter](const ColliderProxy& proxy) { return Passes(proxy, filter); });
}

bool Overlaps(World& world, const Shape& shape, CastFilter filter) {
  const std::unique_ptr<btConvexShape> probe = MakeConvex(shape);
  bool overlaps = false;
  PhysicsOf(world).ForEachIn(shape.GetBounds(), [&](const ColliderProxy& proxy) {
    // The bounds merely narrow down the candidates, so the exact test decides. Once one collider
    // touches, the rest skip that costlier test.
    overlaps =
        overlaps || (Passes(proxy, filter) && proxy.Touches(*probe, ToBullet(shape.center, shape.rotation)));
  });
  return overlaps;
}

}  // namespace lanista
