#pragma once

#include <array>
#include <optional>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"

namespace lanista {
class Camera;
}

namespace lanista::passes {


// The form of a box that is quickest to cull.
struct CullBox {
  Vec3 center{0};
  Vec3 half{0};

  static CullBox Of(const Bounds& bounds) { return {bounds.Center(), bounds.Size() * 0.5F}; }
  CullBox Transformed(const Mat4& matrix) const;
  float DistanceTo(Vec3 point) const { return Length(glm::max(glm::abs(point - center) - half, 0.0F)); }
};

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const CullBox& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

// One frame's camera, and the decisions that follow from it.
struct View {
  View(const Camera& camera, const Quality& quality);

  bool Shows(const Object& object) const { return (layers & MaskOf(object.GetLayer())) != 0; }
  // None for a thing too small to see from that far.
  std::optional<Lod> DetailOf(const CullBox& box, float distance) const;

  const Quality& quality;
  Vec3 eye;
  Quat rotation;
  Mat4 projection;
  Mat4 viewProjection;
  Frustum frustum;
  LayerMask layers;
  // Below 1 when a narrow lens brings things closer.
  float distanceScale;
};

}  // namespace lanista::passes
