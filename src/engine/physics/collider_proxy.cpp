/*
 * Mirrors a collider in a Bullet collision object and measures probes, rays and swept spheres
 * against it. Queries read the shape and transform stored by the last Update, so they are only as
 * current as that call. Overlap tests take a convex solid whole and a mesh triangle by triangle,
 * and both go through the same distance measurement. Casts step towards a convex solid by repeated
 * nearest-point queries, while those at a mesh are left to Bullet's own ray and sweep tests.
 */
#include "engine/physics/collider_proxy.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace lanista {
namespace {

using Solver = btGjkEpaSolver2;

// A cast has arrived when it is this near.
constexpr float kTouch = 0.001F;
// A cast that has not arrived after this many steps counts as a miss.
constexpr int kMostCastSteps = 24;

// Bullet measures between the shapes' cores, which lie a margin inside their surfaces. None if those meet.
std::optional<Contact> Separation(const btConvexShape& probe, const btTransform& at,
                                  const btConvexShape& solid, const btTransform& solidAt) {
  Solver::sResults result;
  if (!Solver::Distance(&probe, at, &solid, solidAt, btVector3(0, 1, 0), result)) return std::nullopt;
  // The first witness is on the probe and the second on the solid, so the normal points from the
  // solid to the probe.
  const Vec3 normal = Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]));
  if (normal == Vec3(0)) return std::nullopt;
  // Both margins are added back here. With cores 0.3 apart, a probe margin of 0.32 and a solid
  // margin of 0.004, the gap is -0.024: an overlap, though the cores are clear of each other.
  return Contact{FromBullet(result.witnesses[1]) + normal * solid.getMargin(), normal,
                 result.distance - probe.getMargin() - solid.getMargin()};
}

std::optional<Contact> Penetration(const btConvexShape& probe, const btTransform& at,
                                   const btConvexShape& solid, const btTransform& solidAt) {
  Solver::sResults result;
  if (!Solver::Penetration(&probe, at, &solid, solidAt, btVector3(0, 1, 0), result)) return std::nullopt;
  // Here the margins are already included and the distance is negative. The probe's witness lies
  // inside the solid, so the subtraction runs the other way round than in Separation to keep the
  // normal pointing outwards.
  return Contact{FromBullet(result.witnesses[1]),
                 Normalized(FromBullet(result.witnesses[1] - result.witnesses[0])), result.distance};
}

// Exact, where an iterative search wavers on a box as large as a town's ground.
std::optional<Contact> NearestOnBox(const Shape& box, Vec3 point) {
  const Vec3 local = Inverse(box.rotation) * (point - box.center);
  // Clamping leaves a coordinate within the box unchanged, so only the excess remains. For an
  // unrotated box of size 2 at the origin, the point (3, 0.5, 0) clamps to (1, 0.5, 0), which
  // gives an outward vector of (2, 0, 0) and a gap of 2.
  const Vec3 outward = box.rotation * (local - glm::clamp(local, box.size / -2.0F, box.size / 2.0F));
  const float gap = Length(outward);
  // A point inside the box or on its surface has no outward direction, and dividing by the gap
  // would fail.
  if (gap == 0) return std::nullopt;
  return Contact{point - outward, outward / gap, gap};
}

template <class Visit>
struct TriangleVisitor : btTriangleCallback {
  explicit TriangleVisitor(const Visit& visit) : visit(visit) {}
  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Separation subtracts the solid's margin, so any left here would thicken the triangle. The
    // triangle lives only for this call, and a visitor must not keep it.
    triangle.setMargin(0);
    visit(triangle);
  }
  const Visit& visit;
};

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider) {
  // Bullet's callbacks lead back to the proxy through this pointer, so a proxy must stay at one
  // address while it is in the scene.
  object.setUserPointer(this);
  // Bullet by default multiplies the friction and restitution of two touching objects, so 1 leaves
  // the other object's values to decide.
  object.setFriction(1);
  object.setRestitution(1);
  Update();
  lastSeen = shape.center;
}

void ColliderProxy::Update() {
  Shape now = collider.WorldShape();
  // Turning an object disturbs the last digits of its scale, which is no reason to rebuild.
  const bool resized = !geometry_ || Distance(now.size, shape.size) > kTouch;
  // The size that the geometry was built with is kept, so small drifts cannot creep past the test.
  // Two drifts of 0.0006 in the same direction add up to 0.0012, which exceeds kTouch and
  // rebuilds.
  if (!resized) now.size = shape.size;
  shape = std::move(now);
  if (resized) BuildGeometry();
  object.setWorldTransform(ToBullet(shape.center, shape.rotation));
}

void ColliderProxy::BuildGeometry() {
  // A trigger of kind kMesh takes the other branch, where MakeConvex throws.
  if (shape.mesh && !collider.IsTrigger()) {
    btIndexedMesh part;
    part.m_numTriangles = int(shape.mesh->indices.size() / 3);
    // Bullet reads the mesh's indices and points in place, without a copy, so both arrays must
    // stay where they are for as long as this geometry is used.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape.mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = int(shape.mesh->points.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(shape.mesh->points.data());
    part.m_vertexStride = sizeof(Vec3);
    triangles_ = std::make_unique<btTriangleIndexVertexArray>();
    triangles_->addIndexedMesh(part);
    triangles_->setScaling(ToBullet(shape.size));
    geometry_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
  } else {
    geometry_ = MakeConvex(shape);
  }
  // The object holds a bare pointer to its shape, so it needs the new one after every rebuild.
  object.setCollisionShape(geometry_.get());
}

void ColliderProxy::ForEachTriangle(const btConvexShape& probe, const btTransform& at,
                                    const std::function<void(const btConvexShape&)>& visit) const {
  btVector3 min;
  btVector3 max;
  // Triangles are stored in the object's own frame, so the probe's box is brought into that frame
  // to select them. The visited triangles are still in it, and callers place them with the
  // object's transform.
  probe.getAabb(object.getWorldTransform().inverseTimes(at), min, max);
  TriangleVisitor visitor(visit);
  static_cast<const btConcaveShape&>(*geometry_).processAllTriangles(&visitor, min, max);
}

bool ColliderProxy::Touches(const btConvexShape& probe, const btTransform& at) const {
  bool touches = false;
  const auto test = [&](const btConvexShape& solid) {
    const std::optional<Contact> contact = Separation(probe, at, solid, object.getWorldTransform());
    // No contact means that the cores meet or coincide, which is as much a touch as a negative
    // gap.
    touches = touches || !contact || contact->gap < 0;
  };
  if (shape.mesh)
    ForEachTriangle(probe, at, test);
  else
    test(Convex());
  return touches;
}

void ColliderProxy::FindOverlaps(const btConvexShape& probe, Vec3 at,
                                 const std::function<void(const Contact&)>& found) const {
  const btTransform probeAt = ToBullet(at, kNoRotation);
  const auto test = [&](const btConvexShape& solid) {
    std::optional<Contact> contact = Separation(probe, probeAt, solid, object.getWorldTransform());
    if (!contact) {
      contact = Penetration(probe, probeAt, solid, object.getWorldTransform());
    } else if (shape.kind == Shape::Kind::kBox) {
      // This is the nearest point on the probe's core. Only its height is used: the core of a
      // sphere or an upright capsule lies on the vertical line through the probe's centre, so x
      // and z are known exactly. If that point is 0.3 above the box and the probe's margin is
      // 0.32, the gap becomes -0.02. If it is inside the box, the first contact stands.
      const Vec3 core = contact->point + contact->normal * (contact->gap + probe.getMargin());
      if (const std::optional<Contact> exact = NearestOnBox(shape, {at.x, core.y, at.z})) {
        contact = Contact{exact->point, exact->normal, exact->gap - probe.getMargin()};
      }
    }
    if (contact && contact->gap < 0) found(*contact);
  };
  if (shape.mesh)
    ForEachTriangle(probe, probeAt, test);
  else
    test(Convex());
}

std::optional<Contact> ColliderProxy::NearestTo(Vec3 point) const {
  if (shape.kind == Shape::Kind::kBox) return NearestOnBox(shape, point);
  // A sphere of radius 0 stands in for the point. This needs convex geometry, which is why Cast
  // sends meshes elsewhere first.
  return Separation(btSphereShape(0), ToBullet(point, kNoRotation), Convex(), object.getWorldTransform());
}

// A convex shape lies wholly behind the plane at its nearest point, so each step can go as far as that plane.
std::optional<RayHit> ColliderProxy::Cast(Vec3 origin, float radius, Vec3 direction, float reach) const {
  if (shape.mesh) return CastAtMesh(origin, radius, direction, reach);
  std::optional<Contact> nearest = NearestTo(origin);
  if (!nearest || nearest->gap < radius) return std::nullopt;
  float distance = 0;
  for (int step = 0; nearest && step < kMostCastSteps; ++step) {
    const float approach = -glm::dot(nearest->normal, direction);
    // How much nearer the plane comes per unit travelled. At 0 or less the cast runs along the
    // plane or away from it, and can never reach what lies behind.
    if (approach <= 0) break;
    const float gap = nearest->gap - radius;
    if (gap < kTouch) return RayHit{&collider, nearest->point, nearest->normal, distance};
    // Stopping half of kTouch short lands within the arrival threshold without entering the solid,
    // where no nearest point is found. Head-on with a radius of 0.5 and a gap of 2, the first step
    // goes 1.4995 and the next pass reports a hit. At an approach of 0.5 the same gap allows twice
    // that.
    distance += (gap - kTouch / 2) / approach;
    if (distance > reach) break;
    nearest = NearestTo(origin + direction * distance);
  }
  return std::nullopt;
}

std::optional<RayHit> ColliderProxy::CastAtMesh(Vec3 origin, float radius, Vec3 direction,
                                                float reach) const {
  const btTransform from = ToBullet(origin, kNoRotation);
  const btTransform to = ToBullet(origin + direction * reach, kNoRotation);
  auto* target = const_cast<btCollisionObject*>(&object);
  const auto hitOf = [&](const auto& result) -> std::optional<RayHit> {
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the whole path, so 0.25 with a reach of 8 is a distance of 2. This relies
    // on the direction being of unit length.
    return RayHit{&collider, FromBullet(result.m_hitPointWorld),
                  Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction * reach};
  };
  if (radius == 0) {
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, target, geometry_.get(), object.getWorldTransform(), result);
    return hitOf(result);
  }
  const btSphereShape sphere(radius);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, target, geometry_.get(), object.getWorldTransform(),
                                      result, 0);
  return hitOf(result);
}

}  // namespace lanista
