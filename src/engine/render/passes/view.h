#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/passes/culling.h"
#include "engine/render/quality.h"

namespace lanista {
class Camera;
}

namespace lanista::passes {

// One frame's camera, and the decisions that follow from it.
struct View {
  View(const Camera& camera, const Quality& quality);

  bool Shows(const Object& object) const { return (layers & MaskOf(object.GetLayer())) != 0; }
  bool Sees(const CullBox& box) const { return frustum.Touches(box) && !occlusion.Hides(box); }
  // The middle of the ground that matters: underfoot, unless the camera is high above it.
  Vec3 GroundInSight() const;
  // None for a thing too small to see from that far.
  std::optional<Lod> DetailOf(const CullBox& box, float distance) const;

  const Quality& quality;
  Vec3 eye;
  Quat rotation;
  Mat4 projection;
  Mat4 viewProjection;
  Frustum frustum;
  OcclusionMap occlusion;
  LayerMask layers;
  // Below 1 when a narrow lens brings things closer.
  float distanceScale;
};

}  // namespace lanista::passes
