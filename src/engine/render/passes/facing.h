#pragma once

#include "engine/core/math.h"

namespace lanista::passes {

// Where a projection looks from: the place or direction that it takes to no point of the view, as a place
// with a w of 1 or a direction with a w of 0, toward the nearer depths.
Vec4 ViewerOf(const Mat4& viewProjection);

// Whether a triangle, its front wound as the renderer winds it (or the other way round for a side of -1), is
// turned away from the viewer, so that culling would drop it. One seen edge on covers nothing either way;
// rounding must not lose one barely turned toward the eye.
inline bool TurnedAway(Vec3 a, Vec3 b, Vec3 c, Vec4 viewer, float side) {
  // How close to edge on, as the squared cosine, a face turned away may be and yet be kept.
  constexpr float kEdgeOn = 1e-6F;
  const Vec3 normal = glm::cross(b - a, c - a);
  const Vec3 toEye = Vec3(viewer) - a * viewer.w;
  const float ahead = glm::dot(normal, toEye) * side;
  return ahead < 0 && ahead * ahead > kEdgeOn * glm::dot(normal, normal) * glm::dot(toEye, toEye);
}

}  // namespace lanista::passes
