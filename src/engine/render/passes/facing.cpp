/*
 * Solves for the one vector that the projection's x, y and w rows all take to zero, using 3 by 3
 * minors.
 */
#include "engine/render/passes/facing.h"

#include <array>
#include <cmath>

#include <glm/matrix.hpp>

namespace lanista::passes {

Vec4 ViewerOf(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  const auto minor = [&](int skip) {
    const auto pick = [skip](Vec4 row) {
      std::array<float, 3> kept{};
      for (int column = 0, at = 0; column < 4; ++column) {
        if (column != skip) kept[size_t(at++)] = row[column];
      }
      return Vec3(kept[0], kept[1], kept[2]);
    };
    return glm::dot(pick(rows[0]), glm::cross(pick(rows[1]), pick(rows[3])));
  };
  Vec4 viewer(minor(0), -minor(1), minor(2), -minor(3));
  // The minors leave the sign open, so the depth row settles it.
  if (glm::dot(rows[2], viewer) > 0) viewer = -viewer;
  // A parallel projection gives a w of 0, which cannot be divided by.
  return std::abs(viewer.w) > 0 ? viewer / std::abs(viewer.w) : viewer;
}

}  // namespace lanista::passes
