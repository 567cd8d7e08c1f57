/*
 * Finds the upright box around a shape, from each point of a mesh or from the turned size of
 * anything else.
 */
#include "engine/physics/shape.h"

namespace lanista {

Bounds Shape::GetBounds() const {
  Bounds bounds;
  if (mesh) {
    for (const Vec3 point : mesh->points) bounds.Include(center + rotation * (point * size));
    return bounds;
  }
  // Exact for a box, roomier for round shapes: a sphere of radius 1 turned 45 degrees about Y
  // reaches 1.41 along X.
  const Vec3 half = (glm::abs(rotation * kRight) * size.x + glm::abs(rotation * kUp) * size.y +
                     glm::abs(rotation * kForward) * size.z) /
                    2.0F;
  return {center - half, center + half};
}

}  // namespace lanista
