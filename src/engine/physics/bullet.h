#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape.h"

// For the physics module's own files only.
namespace lanista {

// Which of Bullet's objects may touch which.
enum CollisionGroup : int { kSceneryGroup = 1, kBodyGroup = 2, kLimbGroup = 4 };

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

// Centred and upright: the shape's own centre and rotation are left to the caller. Not for a mesh.
std::unique_ptr<btConvexShape> MakeConvex(const Shape& shape);

}  // namespace lanista
