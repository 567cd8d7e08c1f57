#pragma once

#include <optional>
#include <span>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace lanista {

// The least rectangle round where the points fall on the screen, in pixels; each must lie before the camera.
inline Rect OnScreen(const Camera& camera, std::span<const Vec3> points) {
  Vec2 least(1e9F);
  Vec2 most(-1e9F);
  for (const Vec3& point : points) {
    const std::optional<Vec3> pixel = camera.WorldToScreen(point);
    EXPECT_TRUE(pixel.has_value());
    if (!pixel) continue;
    least = glm::min(least, Vec2(*pixel));
    most = glm::max(most, Vec2(*pixel));
  }
  return {least, most - least};
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(a.position, b.End())) && glm::all(glm::lessThan(b.position, a.End()));
}

}  // namespace lanista
