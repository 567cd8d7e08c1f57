#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/math.h"

namespace lanista::passes {

// The form of a box that is quickest to cull.
struct CullBox {
  Vec3 center{0};
  Vec3 half{0};

  static CullBox Of(const Bounds& bounds) { return {bounds.Center(), bounds.Size() * 0.5F}; }
  CullBox Transformed(const Mat4& matrix) const;
  float DistanceTo(Vec3 point) const { return Length(glm::max(glm::abs(point - center) - half, 0.0F)); }
  // X and Y from -1 to 1 across the view, Z in metres ahead. Empty when the box reaches behind the eye.
  Bounds Projected(const Mat4& viewProjection) const;
};

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const CullBox& box) const;
  bool Contains(const CullBox& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

// In the header, as every chunk of still geometry is tested.
inline bool Frustum::Touches(const CullBox& box) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.half) + plane.w >= 0;
  });
}

inline bool Frustum::Contains(const CullBox& box) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, box.center) - glm::dot(glm::abs(normal), box.half) + plane.w >= 0;
  });
}

// A small depth picture of the walls and roofs in view, drawn on the CPU. From a street, most of a town is
// behind something.
class OcclusionMap {
 public:
  OcclusionMap(const Mat4& viewProjection, float nearPlane);

  void Add(const std::array<Vec3, 3>& triangle);
  bool Hides(const CullBox& box) const;

 private:
  // Takes X and Y in cells, and nearness.
  void Fill(Vec3 a, Vec3 b, Vec3 c);

  Mat4 viewProjection_;
  float nearPlane_;
  // One over the distance, which unlike the distance is linear across the view.
  std::vector<float> nearness_;
};

}  // namespace lanista::passes
