#include "engine/render/passes/culling.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace lanista::passes {
namespace {

constexpr int kColumns = 200;
constexpr int kRows = 120;

Vec2 ToCells(Vec2 inView) { return (inView + 1.0F) * Vec2(kColumns / 2, kRows / 2); }

// The first cell whose middle lies at or after a place.
int CellFrom(float place, int count) { return int(std::clamp(place + 0.5F, 0.0F, float(count))); }

}  // namespace

CullBox CullBox::Transformed(const Mat4& matrix) const {
  return {TransformPoint(matrix, center),
          Vec3(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z)};
}

Bounds CullBox::Projected(const Mat4& viewProjection) const {
  const Vec4 middle = viewProjection * Vec4(center, 1);
  const Vec4 x = viewProjection[0] * half.x;
  const Vec4 y = viewProjection[1] * half.y;
  const Vec4 z = viewProjection[2] * half.z;
  Bounds seen;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec4 clip = middle + (corner & 1 ? x : -x) + (corner & 2 ? y : -y) + (corner & 4 ? z : -z);
    if (!(clip.w > 0.01F)) return {};
    // One division a corner rather than two: its rounding is far below the cell the map widens boxes by.
    seen.Include({Vec2(clip) * (1.0F / clip.w), clip.w});
  }
  return seen;
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[size_t(axis) * 2] = rows[3] + rows[axis];
    planes_[size_t(axis) * 2 + 1] = rows[3] - rows[axis];
  }
}

OcclusionMap::OcclusionMap(const Mat4& viewProjection, float nearPlane)
    : viewProjection_(viewProjection), nearPlane_(nearPlane), nearness_(size_t{kColumns} * kRows) {}

// Cutting off what lies before the near plane leaves up to four corners.
void OcclusionMap::Add(const std::array<Vec3, 3>& triangle) {
  std::array<Vec3, 4> corners;
  size_t count = 0;
  const auto keep = [&](Vec4 clip) { corners[count++] = Vec3(ToCells(Vec2(clip) / clip.w), 1 / clip.w); };
  Vec4 from = viewProjection_ * Vec4(triangle[2], 1);
  for (const Vec3 corner : triangle) {
    const Vec4 to = viewProjection_ * Vec4(corner, 1);
    if ((from.w < nearPlane_) != (to.w < nearPlane_))
      keep(Lerp(from, to, (nearPlane_ - from.w) / (to.w - from.w)));
    if (to.w >= nearPlane_) keep(to);
    from = to;
  }
  for (size_t i = 2; i < count; ++i) Fill(corners[0], corners[i - 1], corners[i]);
}

// Rows are walked down the triangle's long edge and whichever short edge is beside it. Most triangles are
// small on the map, so the work per row counts as much as that per cell.
void OcclusionMap::Fill(Vec3 a, Vec3 b, Vec3 c) {
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  const int firstRow = CellFrom(a.y, kRows);
  const int endRow = CellFrom(c.y, kRows);
  if (firstRow >= endRow) return;
  const auto [leftmost, rightmost] = std::minmax({a.x, b.x, c.x});
  if (CellFrom(leftmost, kColumns) >= CellFrom(rightmost, kColumns)) return;
  const Vec3 normal = glm::cross(b - a, c - a);
  if (!(std::abs(normal.z) > 0.5F)) return;
  const Vec2 slope = -Vec2(normal) / normal.z;
  // How far an edge goes across for each row down it.
  const auto across = [](Vec3 from, Vec3 to) {
    return to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0F;
  };
  const float longAcross = across(a, c);
  const float upperAcross = across(a, b);
  const float lowerAcross = across(b, c);
  const bool hasUpper = b.y > a.y;
  for (int row = firstRow; row < endRow; ++row) {
    const float y = float(row) + 0.5F;
    const float onLong = a.x + longAcross * (y - a.y);
    const float onShort =
        hasUpper && y <= b.y ? a.x + upperAcross * (y - a.y) : b.x + lowerAcross * (y - b.y);
    const auto [left, right] = std::minmax(onLong, onShort);
    const float atEdge = a.z + slope.y * (y - a.y) + slope.x * (0.5F - a.x);
    float* cells = &nearness_[size_t(row) * kColumns];
    int column = CellFrom(left, kColumns);
    const int end = CellFrom(right, kColumns);
    // Four at a time, which the compiler turns into one vector step.
    for (; column + 4 <= end; column += 4) {
      for (int i = 0; i < 4; ++i) {
        cells[column + i] = std::max(cells[column + i], atEdge + slope.x * float(column + i));
      }
    }
    for (; column < end; ++column) cells[column] = std::max(cells[column], atEdge + slope.x * float(column));
  }
}

// Only the middles of cells were sampled, so the box is widened by a cell lest it peep round a corner.
bool OcclusionMap::Hides(const CullBox& box) const {
  const Bounds seen = box.Projected(viewProjection_);
  if (seen.IsEmpty()) return false;
  const Vec2 low = ToCells(seen.min) - 1.0F;
  const Vec2 high = ToCells(seen.max) + 1.0F;
  const float nearest = 1.01F / seen.min.z;
  const int left = CellFrom(low.x, kColumns);
  const int right = CellFrom(high.x, kColumns);
  for (int row = CellFrom(high.y, kRows) - 1, bottom = CellFrom(low.y, kRows); row >= bottom; --row) {
    const float* cells = &nearness_[size_t(row) * kColumns];
    if (std::any_of(cells + left, cells + right, [nearest](float cell) { return cell < nearest; }))
      return false;
  }
  return true;
}

}  // namespace lanista::passes
