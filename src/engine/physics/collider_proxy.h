#pragma once

#include <functional>

#include "engine/physics/bullet.h"
#include "engine/physics/casts.h"

namespace lanista {

// Where a probe is nearest to a collider.
struct Contact {
  // On the collider, with the normal pointing out of it.
  Vec3 point{0};
  Vec3 normal{0};
  // Negative when they overlap.
  float gap = 0;
};

// A live collider as Bullet sees it.
struct ColliderProxy {
  explicit ColliderProxy(Collider& collider);

  // Catches up with the collider's object.
  void Update();

  const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*geometry_); }
  bool Touches(const btConvexShape& probe, const btTransform& at) const;
  // The probe is a sphere or a capsule. A mesh gives a contact for each triangle that it overlaps.
  void FindOverlaps(const btConvexShape& probe, Vec3 at,
                    const std::function<void(const Contact&)>& found) const;
  // A radius of 0 makes a ray. The direction is of unit length.
  std::optional<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float reach) const;

  Collider& collider;
  // The rigid body that carries it, if any.
  const Component* body = nullptr;
  Shape shape;
  btCollisionObject object;
  // Counts up as colliders enter the scene, which gives events a repeatable order.
  uint64_t serial = 0;
  // Where triggers last saw it.
  Vec3 lastSeen{0};
  bool scenery = false;
  bool stale = false;
  bool unseen = false;

 private:
  void BuildGeometry();
  void ForEachTriangle(const btConvexShape& probe, const btTransform& at,
                       const std::function<void(const btConvexShape&)>& visit) const;
  std::optional<Contact> NearestTo(Vec3 point) const;
  std::optional<RayHit> CastAtMesh(Vec3 origin, float radius, Vec3 direction, float reach) const;

  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btCollisionShape> geometry_;
};

}  // namespace lanista
