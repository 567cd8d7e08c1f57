#include "engine/render/passes/view.h"

#include <glm/matrix.hpp>

#include "engine/render/camera.h"

namespace lanista::passes {

CullBox CullBox::Transformed(const Mat4& matrix) const {
  return {TransformPoint(matrix, center),
          Vec3(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z)};
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[size_t(axis) * 2] = rows[3] + rows[axis];
    planes_[size_t(axis) * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const CullBox& box) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.half) + plane.w >= 0;
  });
}

View::View(const Camera& camera, const Quality& quality)
    : quality(quality),
      eye(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      projection(camera.ProjectionMatrix(camera.nearPlane)),
      viewProjection(projection * camera.ViewMatrix()),
      frustum(viewProjection),
      layers(camera.layers),
      distanceScale(std::min(camera.fieldOfView / 60, 1.0F)) {}

std::optional<Lod> View::DetailOf(const CullBox& box, float distance) const {
  distance *= distanceScale;
  if (distance >= quality.middleFrom && distance > Length(box.half) * quality.sightInRadii)
    return std::nullopt;
  if (distance >= quality.farFrom) return Lod::kFar;
  return distance >= quality.middleFrom ? Lod::kMiddle : Lod::kNear;
}

}  // namespace lanista::passes
