/*
 * Turns drawing calls into vertices and per-level triangle lists. A Pen is a small value holding a
 * transform, colour and other settings plus a pointer to the mesh; the setters return copies that
 * go on writing to the same mesh. Skin, Face and Sheet end in Polygon, which settles winding,
 * normal, tone and bounds, while Stamp copies a finished mesh with its own normals and colours.
 * BuildMesh owns the mesh and trims it once drawing is over.
 */
#include "art/kit/pen.h"

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace lanista::art {
namespace {

constexpr float kGroundTone = 0.76F;
constexpr float kGroundFade = 1.1F;

// From -1 to 1, and always the same for one spot, so a face keeps its tone from level to level.
float Noise(Vec3 spot) {
  // Positions are rounded down to cells about 0.01 wide, so tiny differences mostly fall into the
  // same cell and give the same tone.
  const glm::ivec3 cell(glm::floor(spot * 97.0F + 0.37F));
  uint32_t hash = uint32_t(cell.x) * 73856093U ^ uint32_t(cell.y) * 19349663U ^ uint32_t(cell.z) * 83492791U;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
  return float((hash ^ (hash >> 13)) >> 8 & 0xFFFF) / 0x7FFF - 1;
}

// The determinant's sign: negative when an odd number of axes is flipped, which also flips the
// winding of faces.
bool IsMirrored(const Mat4& m) { return glm::dot(glm::cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }

template <class Field>
Pen With(Pen pen, Field Pen::*field, Field value) {
  pen.*field = value;
  return pen;
}

}  // namespace

Pen Pen::At(Vec3 offset) const {
  Pen pen = *this;
  // The offset goes through the old transform, so it is measured along the pen's turned and scaled
  // axes. Moving then turning differs from turning then moving.
  pen.transform_[3] = transform_ * Vec4(offset, 1);
  return pen;
}

Pen Pen::Rotated(Quat rotation) const {
  return With(*this, &Pen::transform_, transform_ * Compose(Vec3(0), rotation));
}

Pen Pen::Scaled(Vec3 scale) const {
  Pen pen = *this;
  for (int axis = 0; axis < 3; ++axis) pen.transform_[axis] *= scale[axis];
  return pen;
}

Pen Pen::Colored(Color color) const { return With(*this, &Pen::color_, color); }
Pen Pen::Grain(float amount) const { return With(*this, &Pen::grain_, amount); }
Pen Pen::Glowing(float amount) const { return With(*this, &Pen::glow_, Color::Byte(amount * 255)); }
// This clears the drop size as well, so a DropsBelow meant to hold must come after Only.
Pen Pen::Only(Detail detail) const { return With(DropsBelow(0), &Pen::detail_, detail); }
Pen Pen::DropsBelow(float size) const { return With(*this, &Pen::dropSize_, size); }
Pen Pen::Grounded(bool grounded) const { return With(*this, &Pen::grounded_, grounded); }
Pen Pen::OnBone(int bone) const { return With(*this, &Pen::bone_, uint8_t(bone)); }

Vec3 Pen::Stretch() const {
  return {Length(Vec3(transform_[0])), Length(Vec3(transform_[1])), Length(Vec3(transform_[2]))};
}

// A shape is judged by its broadest side, so a long thin pole goes before a barrel does.
Pen::Levels Pen::LevelsFor(Vec3 size) const {
  size = glm::abs(size) * Stretch();
  // A pole of 0.02 by 1 by 0.02 counts as 0.14 and a cube of 0.5 as 0.5. With a drop size of 0.3
  // the pole lasts up to the middle level and the cube stays.
  const float across = std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
  Detail fits = Detail::kAlways;
  if (across < dropSize_) fits = across < dropSize_ / 3 ? Detail::kNearOnly : Detail::kUpToMiddle;
  return Levels(fits) & Levels(detail_);
}

void Pen::Polygon(std::span<const Vec3> corners, Levels levels, bool reversed) const {
  if (levels == 0 || corners.size() < 3) return;
  std::vector<Vertex>& vertices = mesh_->vertices;
  const size_t first = vertices.size();
  // A mirroring transform already reverses the corners, so the two reversals cancel out.
  reversed = reversed != IsMirrored(transform_);
  Vec3 centre(0);
  for (size_t i = 0; i < corners.size(); ++i) {
    // Repeated neighbours are dropped, so a quad with one collapsed side, as at the tip of a cone,
    // becomes a triangle.
    if (corners[i] == corners[(i + 1) % corners.size()]) continue;
    vertices.push_back({TransformPoint(transform_, corners[i]), kUp, color_, {bone_, bone_}, 0, glow_});
    centre += vertices.back().position;
  }
  const std::span<Vertex> face(vertices.data() + first, vertices.size() - first);
  if (reversed) std::ranges::reverse(face);

  Vec3 normal(0);
  for (size_t i = 2; i < face.size(); ++i) {
    // The summed cross products point along the normal, with twice the face's area as their
    // length.
    normal += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
  }
  const float area = Length(normal);
  if (area > 0) {
    normal /= area;
    centre /= float(face.size());
  }
  // Faces without area, and undersides lying on the ground, are taken back by shrinking the vertex
  // list. Bounds and indices have not been touched yet at this point.
  if (area < 1e-12F || (grounded_ && normal.y < -0.99F && std::abs(centre.y) < 0.02F)) {
    vertices.resize(first);
    return;
  }

  const float tone = 1 + grain_ * Noise(centre);
  const bool darkens = grounded_ && normal.y < 0.7F;
  for (Vertex& vertex : face) {
    vertex.normal = normal;
    // On upright grounded faces the tone rises with height: 0.76 at the ground, 0.88 at 0.55 and
    // full at 1.1.
    vertex.color =
        color_.Shaded(darkens ? tone * Lerp(kGroundTone, 1.0F, vertex.position.y / kGroundFade) : tone);
    mesh_->bounds.Include(vertex.position);
  }
  for (size_t level = 0; level < kLodCount; ++level) {
    if (!(levels >> level & 1)) continue;
    for (size_t i = 2; i < face.size(); ++i) {
      // Triangles fan out from the first corner, so the corners must form a convex outline.
      for (size_t corner : {size_t{0}, i - 1, i}) mesh_->indices[level].push_back(uint32_t(first + corner));
    }
  }
}

// Each ring winds about the direction in which the rings follow each other.
void Pen::Skin(std::span<const Vec3> points, size_t ringSize, Levels levels, Caps caps, bool reversed) const {
  if (levels == 0) return;
  for (size_t ring = 0; ring + ringSize < points.size(); ring += ringSize) {
    for (size_t i = 0; i < ringSize; ++i) {
      const size_t a = ring + i;
      const size_t b = ring + (i + 1) % ringSize;
      Polygon(std::array{points[a], points[b], points[b + ringSize], points[a + ringSize]}, levels, reversed);
    }
  }
  // The first cap looks back against the run of the rings, hence the opposite winding.
  if (caps & kFirstCap) Polygon(points.first(ringSize), levels, !reversed);
  if (caps & kLastCap) Polygon(points.last(ringSize), levels, reversed);
}

void Pen::Face(const std::vector<Vec3>& corners) const { Polygon(corners, Levels(detail_)); }

void Pen::Sheet(const std::vector<Vec3>& corners) const {
  // Two faces with opposite normals, so a thin sheet is lit and seen from both sides.
  for (bool reversed : {false, true}) Polygon(corners, Levels(detail_), reversed);
}

void Pen::Stamp(const Mesh& mesh) const {
  const auto first = uint32_t(mesh_->vertices.size());
  // Normals need the inverse transpose, or uneven scaling would tilt them off their surface.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform_)));
  for (Vertex vertex : mesh.vertices) {
    vertex.position = TransformPoint(transform_, vertex.position);
    vertex.normal = glm::normalize(normalTransform * vertex.normal);
    // Bone 0 leaves the mesh's own bones in place.
    if (bone_ != 0) vertex.bones = {bone_, bone_};
    mesh_->bounds.Include(vertex.position);
    mesh_->vertices.push_back(vertex);
  }
  const size_t swap = IsMirrored(transform_) ? 1 : 0;
  for (size_t level = 0; level < kLodCount; ++level) {
    if (!(Levels(detail_) >> level & 1)) continue;
    const std::vector<uint32_t>& indices = mesh.indices[level];
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Under a mirror the last two corners trade places, i, i + 2, i + 1, to keep the triangle
      // facing outward.
      for (size_t at : {i, i + 1 + swap, i + 2 - swap}) mesh_->indices[level].push_back(first + indices[at]);
    }
  }
}

void Pen::Mirror(const std::function<void(const Pen&)>& draw) const {
  draw(*this);
  draw(Scaled({-1, 1, 1}));
}

void Pen::Around(int count, const std::function<void(const Pen&, int)>& draw) const {
  for (int i = 0; i < count; ++i) draw(Turned(360.0F * float(i) / float(count)), i);
}

void Pen::Scatter(Rng& random, int count, Vec2 area, const std::function<void(const Pen&)>& draw) const {
  for (int i = 0; i < count; ++i) {
    const Vec3 spot{random.Range(-area.x, area.x) / 2, 0, random.Range(-area.y, area.y) / 2};
    draw(At(spot).Turned(random.Range(0, 360)));
  }
}

MeshPtr BuildMesh(const std::function<void(const Pen&)>& draw) {
  auto mesh = std::make_shared<Mesh>();
  draw(Pen(*mesh));
  mesh->Trim();
  return mesh;
}

}  // namespace lanista::art
