/*
 * Takes one frame's view out of the camera, as matrices, frustum and occlusion map, and picks
 * detail by distance.
 */
#include "engine/render/passes/view.h"

#include "engine/render/camera.h"

namespace lanista::passes {

View::View(const Camera& camera, const Quality& quality)
    : quality(quality),
      eye(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      projection(camera.ProjectionMatrix(camera.nearPlane)),
      viewProjection(projection * camera.ViewMatrix()),
      frustum(viewProjection),
      occlusion(viewProjection, camera.nearPlane),
      layers(camera.layers),
      distanceScale(std::min(camera.fieldOfView / 60, 1.0F)) {}

// Looks ahead 1.5 times the eye's height: 3 m from a height of 2, and 150 at most.
Vec3 View::GroundInSight() const {
  return Flat(eye + rotation * kForward * std::clamp(eye.y * 1.5F, 0.0F, 150.0F));
}

std::optional<Lod> View::DetailOf(const CullBox& box, float distance) const {
  distance *= distanceScale;
  // A box whose half-diagonal is 0.1, with 70 for sightInRadii, goes beyond 7, though not before
  // middleFrom.
  if (distance >= quality.middleFrom && distance > Length(box.half) * quality.sightInRadii)
    return std::nullopt;
  if (distance >= quality.farFrom) return Lod::kFar;
  return distance >= quality.middleFrom ? Lod::kMiddle : Lod::kNear;
}

}  // namespace lanista::passes
