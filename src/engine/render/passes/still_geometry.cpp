#include "engine/render/passes/still_geometry.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/render/mesh_renderer.h"

namespace lanista::passes {
namespace {

// Meshes are modelled shape by shape, so triangles that follow each other lie close together.
constexpr size_t kChunkTriangles = 8;
constexpr size_t kSliceTriangles = 1500;
// In square metres.
constexpr float kSmallestOccluder = 0.3F;
// How many renderers ahead their memory is asked for: first the renderer, then what it points to.
constexpr size_t kAhead = 4;
constexpr size_t kAheadTwice = kAhead * 2;

// Turns the order of the triangles round, each keeping its corners in their order.
void TopFirst(std::span<uint32_t> indices) {
  std::ranges::reverse(indices);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
}

// The same as gl::UnpackedDirection, bit for bit, but where the loop over faces can have it inline.
Vec3 Unpacked(uint32_t packed) {
  const auto axis = [packed](int shift) { return float(int32_t(packed << (22 - shift)) >> 22) / 511.0F; };
  return glm::max(Vec3(axis(0), axis(10), axis(20)), -1.0F);
}

bool IsStill(const MeshRenderer* renderer) { return renderer->kind == DrawAs::kStill && renderer->mesh; }

// Moves the vertices by the matrix, and tints them by `tint` over `from`, the tint that they already bear.
std::vector<Vertex> Placed(std::vector<Vertex> vertices, const Mat4& matrix, Color tint,
                           Color from = kWhite) {
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  const auto tinted = [](uint8_t own, uint8_t by, uint8_t was) {
    return uint8_t(std::min(own * by / std::max<int>(was, 1), 255));
  };
  for (Vertex& vertex : vertices) {
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
    const Color own = vertex.color;
    vertex.color = {tinted(own.r, tint.r, from.r), tinted(own.g, tint.g, from.g),
                    tinted(own.b, tint.b, from.b)};
  }
  return vertices;
}

}  // namespace

// Nearly every frame finds all merged, so that is found out on the way rather than in a pass of its own over
// every renderer.
void StillGeometry::Update(std::span<MeshRenderer* const> renderers, const View& view) {
  if (!ListShown(renderers, view, true)) {
    MergeMissing(renderers);
    ListShown(renderers, view, false);
  }
  // The ground is as near as anything and hides nothing, so what casts no shadow comes last; and of that,
  // what is laid on the rest comes before what lies beneath it, the land under the town last of all.
  std::ranges::sort(shown_, {}, [&](const Shown& one) {
    const CullBox& box = pieces_[one.piece].box;
    return std::tuple(!one.castsShadow, one.castsShadow ? 0 : -(box.center.y + box.half.y), one.distance,
                      one.piece);
  });
}

bool StillGeometry::ListShown(std::span<MeshRenderer* const> renderers, const View& view,
                              bool untilUnmerged) {
  shown_.clear();
  casterSignature_ = 0;
  for (size_t i = 0; i < renderers.size(); ++i) {
    const MeshRenderer* renderer = renderers[i];
    // Each renderer, its object and its piece lie apart in memory; asked for ahead of need, those of the
    // renderers to come arrive while this one is looked at.
    if (i + kAheadTwice < renderers.size()) __builtin_prefetch(renderers[i + kAheadTwice]);
    if (i + kAhead < renderers.size()) {
      const MeshRenderer& coming = *renderers[i + kAhead];
      __builtin_prefetch(&coming.Owner());
      if (coming.stillPiece_ < pieces_.size()) __builtin_prefetch(&pieces_[coming.stillPiece_]);
    }
    if (!IsStill(renderer)) continue;
    if (untilUnmerged && !IsMerged(*renderer)) return false;
    if (!view.Shows(renderer->Owner())) continue;
    const uint32_t index = renderer->stillPiece_;
    const CullBox& box = pieces_[index].box;
    const float distance = box.DistanceTo(view.eye);
    shown_.push_back({index, distance, view.DetailOf(box, distance), renderer->castsShadow});
    if (renderer->castsShadow) casterSignature_ += (index + 1ULL) * (index + 0x9E3779B9ULL);
  }
  return true;
}

void StillGeometry::AddOccluders(View& view) const {
  for (const Shown& one : shown_) {
    const Piece& piece = pieces_[one.piece];
    if (!one.castsShadow || !one.detail || !view.Sees(piece.box)) continue;
    for (const Occluder& occluder : piece.occluders) {
      if (occluder.levels >> size_t(*one.detail) & 1 && glm::dot(occluder.plane, Vec4(view.eye, 1)) > 0)
        view.occlusion.Add(occluder.corners);
    }
  }
}

void StillGeometry::Clear(std::span<MeshRenderer* const> all) {
  Allocate(0);
  hiddenVertices_ = 0;
  for (const MeshRenderer* renderer : all) {
    if (IsStill(renderer) && !renderer->IsLive()) hiddenVertices_ += renderer->mesh->vertices.size() + 1;
  }
}

bool StillGeometry::IsMerged(const MeshRenderer& renderer, std::span<const Piece> pieces) {
  const Piece* piece = Former(pieces, renderer);
  return piece && piece->tint == renderer.tint && piece->matrix == renderer.Owner().WorldMatrix();
}

// A still mesh that nobody else holds is drawn from the GPU's copy alone, so its own vertices are let go
// once merged; a piece that moves or changes its tint is read back from that copy.
const StillGeometry::Piece* StillGeometry::Former(std::span<const Piece> pieces,
                                                  const MeshRenderer& renderer) {
  if (renderer.stillPiece_ >= pieces.size()) return nullptr;
  const Piece& piece = pieces[renderer.stillPiece_];
  return piece.source.Is(renderer) && piece.mesh == renderer.mesh ? &piece : nullptr;
}

size_t StillGeometry::VertexCountOf(const MeshRenderer& renderer) const {
  if (!renderer.mesh->vertices.empty()) return renderer.mesh->vertices.size();
  const Piece* former = Former(pieces_, renderer);
  return former ? former->vertexCount : 0;
}

// New pieces go into spare room. When that runs out all is merged afresh, which also drops the dead ones:
// the pieces that are as they were are copied over on the GPU, with the old buffer and the new one held at
// once. The first merge of a scene is sized to what it holds, shown or hidden, since the town adds little
// later; a later one keeps an eighth spare.
void StillGeometry::MergeMissing(std::span<MeshRenderer* const> renderers) {
  size_t missing = 0;
  for (const MeshRenderer* renderer : renderers) {
    if (IsStill(renderer) && !IsMerged(*renderer)) missing += VertexCountOf(*renderer) + 1;
  }
  if (missing == 0) return;
  if (vertexCount_ + missing <= vertexCapacity_) {
    for (MeshRenderer* renderer : renderers) {
      if (IsStill(renderer) && !IsMerged(*renderer)) Merge(*renderer, Former(pieces_, *renderer), *vertices_);
    }
    return;
  }
  size_t needed = 0;
  for (const MeshRenderer* renderer : renderers) {
    if (IsStill(renderer)) needed += VertexCountOf(*renderer) + 1;
  }
  const bool first = pieces_.empty();
  std::vector<Piece> former = std::move(pieces_);
  const std::unique_ptr<gl::Buffer> formerVertices = std::exchange(vertices_, std::make_unique<gl::Buffer>());
  Allocate(first ? needed + std::exchange(hiddenVertices_, 0) : needed + needed / 8);
  for (MeshRenderer* renderer : renderers) {
    if (!IsStill(renderer)) continue;
    const bool same = IsMerged(*renderer, former);
    const Piece* old = Former(former, *renderer);
    if (same) {
      Keep(std::move(former[renderer->stillPiece_]), *formerVertices, *renderer);
    } else {
      Merge(*renderer, old, *formerVertices);
    }
  }
}

void StillGeometry::Allocate(size_t vertexCount) {
  pieces_.clear();
  shown_.clear();
  vertexCount_ = 0;
  vertexCapacity_ = vertexCount;
  ++generation_;
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, *vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(gl::PackedVertex)), nullptr, GL_STATIC_DRAW);
  gl::DescribeVertices();
}

void StillGeometry::Keep(Piece piece, const gl::Buffer& from, MeshRenderer& renderer) {
  glBindBuffer(GL_COPY_READ_BUFFER, from);
  glBindBuffer(GL_COPY_WRITE_BUFFER, *vertices_);
  constexpr size_t kStride = sizeof(gl::PackedVertex);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, GLintptr(piece.firstVertex * kStride),
                      GLintptr(vertexCount_ * kStride), GLsizeiptr(piece.vertexCount * kStride));
  piece.firstVertex = uint32_t(vertexCount_);
  vertexCount_ += piece.vertexCount;
  renderer.stillPiece_ = uint32_t(pieces_.size());
  pieces_.push_back(std::move(piece));
}

std::vector<Vertex> StillGeometry::ReadBack(const gl::Buffer& from, const Piece& piece) {
  std::vector<Vertex> vertices(piece.vertexCount);
  if (vertices.empty()) return vertices;
  constexpr size_t kStride = sizeof(gl::PackedVertex);
  glBindBuffer(GL_COPY_READ_BUFFER, from);
  const auto* packed = static_cast<const gl::PackedVertex*>(
      glMapBufferRange(GL_COPY_READ_BUFFER, GLintptr(piece.firstVertex * kStride),
                       GLsizeiptr(piece.vertexCount * kStride), GL_MAP_READ_BIT));
  if (!packed) return {};
  for (size_t i = 0; i < vertices.size(); ++i) {
    const gl::PackedVertex& one = packed[i];
    vertices[i] = {one.position, gl::UnpackedDirection(one.normal), one.color, one.bones, one.blend,
                   one.glow};
  }
  glUnmapBuffer(GL_COPY_READ_BUFFER);
  return vertices;
}

void StillGeometry::Merge(MeshRenderer& renderer, const Piece* former, const gl::Buffer& formerVertices) {
  const Mesh& mesh = *renderer.mesh;
  const Mat4& matrix = renderer.Owner().WorldMatrix();
  const bool released = mesh.vertices.empty() && former;
  const std::vector<Vertex> vertices =
      released ? Placed(ReadBack(formerVertices, *former), matrix * glm::inverse(former->matrix),
                        renderer.tint, former->tint)
               : Placed(mesh.vertices, matrix, renderer.tint);
  std::vector<gl::PackedVertex> packed(vertices.size());
  std::ranges::transform(vertices, packed.begin(), gl::Packed);
  glBindBuffer(GL_ARRAY_BUFFER, *vertices_);
  glBufferSubData(GL_ARRAY_BUFFER, GLintptr(vertexCount_ * sizeof(gl::PackedVertex)),
                  GLsizeiptr(packed.size() * sizeof(gl::PackedVertex)), packed.data());

  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  Piece piece{&renderer,
              renderer.mesh,
              matrix,
              renderer.tint,
              vertices.empty() ? CullBox{} : CullBox::Of(bounds),
              uint32_t(vertexCount_),
              uint32_t(vertices.size()),
              glm::determinant(matrix) < 0};
  // Without its vertices a mesh cannot be cut up, nor drawn.
  if (!vertices.empty()) {
    for (size_t lod = 0; lod < kLodCount; ++lod) {
      piece.levels[lod] = CutUp(mesh.indices[lod], vertices, piece.mirrored);
    }
    piece.occluders = FindOccluders(mesh, vertices, piece.mirrored);
  }
  renderer.stillPiece_ = uint32_t(pieces_.size());
  pieces_.push_back(std::move(piece));
  vertexCount_ += vertices.size();
  // Held by the renderer and its piece alone.
  if (renderer.mesh.use_count() == 2 && !released)
    std::vector<Vertex>().swap(const_cast<Mesh&>(mesh).vertices);
}

StillGeometry::Level StillGeometry::CutUp(std::span<const uint32_t> indices, std::span<const Vertex> vertices,
                                          bool mirrored) {
  Level level;
  level.facings.reserve(indices.size() / 3);
  level.chunks.reserve((indices.size() / 3 + kChunkTriangles - 1) / kChunkTriangles);
  for (size_t first = 0; first < indices.size(); first += kChunkTriangles * 3) {
    const size_t end = std::min(first + kChunkTriangles * 3, indices.size());
    Bounds bounds;
    for (size_t i = first; i < end; i += 3) {
      std::array at{vertices[indices[i]].position, vertices[indices[i + 1]].position,
                    vertices[indices[i + 2]].position};
      if (mirrored) std::swap(at[1], at[2]);
      const Vec3 normal = glm::cross(at[1] - at[0], at[2] - at[0]);
      const float area = Length(normal) / 2;
      for (const Vec3& corner : at) bounds.Include(corner);
      // A sliver's facing is unknown, so it is always kept.
      const uint32_t packed = gl::PackedDirection(area > 0 ? normal / (area * 2) : Vec3(0));
      level.facings.push_back({packed, -glm::dot(gl::UnpackedDirection(packed), at[0])});
    }
    level.chunks.push_back(CullBox::Of(bounds));
  }
  return level;
}

// Most large faces are at every level of detail, so each is kept once.
std::vector<StillGeometry::Occluder> StillGeometry::FindOccluders(const Mesh& mesh,
                                                                  std::span<const Vertex> vertices,
                                                                  bool mirrored) {
  struct Found {
    std::array<uint32_t, 3> corners;
    uint8_t level;
  };
  const auto cornersOf = [&](const std::array<uint32_t, 3>& corners) {
    std::array at{vertices[corners[0]].position, vertices[corners[1]].position,
                  vertices[corners[2]].position};
    if (mirrored) std::swap(at[1], at[2]);
    return at;
  };
  std::vector<Found> found;
  for (size_t lod = 0; lod < kLodCount; ++lod) {
    const std::vector<uint32_t>& indices = mesh.indices[lod];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Found one{{indices[i], indices[i + 1], indices[i + 2]}, uint8_t(lod)};
      const std::array at = cornersOf(one.corners);
      if (Length(glm::cross(at[1] - at[0], at[2] - at[0])) / 2 >= kSmallestOccluder) found.push_back(one);
    }
  }
  std::ranges::sort(found, {}, &Found::corners);

  std::vector<Occluder> occluders;
  for (size_t first = 0; first < found.size();) {
    uint8_t levels = 0;
    size_t end = first;
    for (; end < found.size() && found[end].corners == found[first].corners; ++end) {
      levels |= uint8_t(1U << found[end].level);
    }
    const std::array at = cornersOf(found[first].corners);
    const Vec3 normal = glm::cross(at[1] - at[0], at[2] - at[0]);
    occluders.push_back({Vec4(normal, -glm::dot(normal, at[0])), at, levels});
    first = end;
  }
  return occluders;
}

// Leaving out the faces that are turned away halves the work of the vertex stage.
void StillGeometry::Gather(const Piece& piece, Lod detail, const Frustum& frustum,
                           const OcclusionMap* occlusion, Vec4 viewer, std::vector<uint32_t>& indices) {
  if (!frustum.Touches(piece.box) || (occlusion && occlusion->Hides(piece.box))) return;
  // Chunks are small, so most of a piece wholly in view need only be looked for behind walls.
  const bool within = frustum.Contains(piece.box);
  const std::vector<uint32_t>& source = piece.mesh->indices[size_t(detail)];
  // A mirrored piece turns its triangles round, or they would face away.
  const size_t second = piece.mirrored ? 2 : 1;
  const Level& level = piece.levels[size_t(detail)];
  for (size_t i = 0; i < level.chunks.size(); ++i) {
    const CullBox& box = level.chunks[i];
    if ((!within && !frustum.Touches(box)) || (occlusion && occlusion->Hides(box))) continue;
    // A packed facing may be a little off, so a face seen almost edge on is kept.
    const Vec3 toViewer = Vec3(viewer) - box.center * viewer.w;
    const float slack = -gl::kPackingError * (Length(toViewer) + Length(box.half) * viewer.w);
    const size_t firstTriangle = i * kChunkTriangles;
    const size_t endTriangle = std::min(firstTriangle + kChunkTriangles, level.facings.size());
    size_t count = indices.size();
    indices.resize(count + (endTriangle - firstTriangle) * 3);
    const uint32_t* corners = &source[firstTriangle * 3];
    for (size_t triangle = firstTriangle; triangle < endTriangle; ++triangle) {
      const Facing& facing = level.facings[triangle];
      indices[count] = corners[0] + piece.firstVertex;
      indices[count + 1] = corners[second] + piece.firstVertex;
      indices[count + 2] = corners[3 - second] + piece.firstVertex;
      const float ahead = glm::dot(Unpacked(facing.normal), Vec3(viewer)) + facing.offset * viewer.w;
      count += ahead > slack ? 3 : 0;
      corners += 3;
    }
    indices.resize(count);
  }
}

size_t StillGeometry::GatherVisible(const View& view) {
  visible_.clear();
  groundFrom_ = 0;
  for (const Shown& one : shown_) {
    if (!one.detail) continue;
    const size_t first = visible_.size();
    Gather(pieces_[one.piece], *one.detail, view.frustum, &view.occlusion, Vec4(view.eye, 1), visible_);
    // Things are modelled from the inside out and floors bed first, so drawn the other way round what lies
    // beneath is mostly hidden before it would be shaded.
    TopFirst({visible_.begin() + ptrdiff_t(first), visible_.end()});
    if (one.castsShadow) groundFrom_ = visible_.size();
  }
  return visible_.size() / 3;
}

// Drawn the other way round, a thing lets the first of two of its faces at one depth win, as the last did.
// The ground comes after the rest and still wins where it meets them.
void StillGeometry::DrawVisible() {
  glBindVertexArray(layout_);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, visible_);
  glDepthFunc(GL_LESS);
  device_.DrawIndexed(0, groundFrom_);
  glDepthFunc(GL_LEQUAL);
  device_.DrawIndexed(groundFrom_, visible_.size() - groundFrom_);
}

void StillGeometry::DrawCasters(const Frustum& light, Vec3 toSun) {
  gathered_.clear();
  for (const Shown& one : shown_) {
    if (one.castsShadow && one.detail)
      Gather(pieces_[one.piece], *one.detail, light, nullptr, Vec4(toSun, 0), gathered_);
  }
  Draw(gathered_);
}

void StillGeometry::DrawWhole(std::span<const MeshRenderer* const> renderers) {
  gathered_.clear();
  for (const MeshRenderer* renderer : renderers) {
    if (!IsMerged(*renderer)) continue;
    const Piece& piece = pieces_[renderer->stillPiece_];
    if (piece.levels[size_t(Lod::kNear)].facings.empty()) continue;
    const std::vector<uint32_t>& source = piece.mesh->indices[size_t(Lod::kNear)];
    const size_t second = piece.mirrored ? 2 : 1;
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
      gathered_.insert(gathered_.end(),
                       {source[i] + piece.firstVertex, source[i + second] + piece.firstVertex,
                        source[i + 3 - second] + piece.firstVertex});
    }
  }
  Draw(gathered_);
}

StillGeometry::Casters StillGeometry::ListCasters(const Frustum& light, Vec3 toLight) const {
  std::vector<uint32_t> indices;
  for (const Shown& one : shown_) {
    if (one.castsShadow) Gather(pieces_[one.piece], Lod::kMiddle, light, nullptr, Vec4(toLight, 0), indices);
  }
  return {std::move(indices), casterSignature_, generation_};
}

// All at once is still a slice at a time: the driver holds every triangle it has been given until it draws
// them, and a whole map's worth would be the game's largest peak of memory.
bool StillGeometry::DrawSome(Casters& casters, bool all) {
  do {
    const size_t left = casters.indices.size() - casters.drawn;
    const size_t slice = std::min(left, kSliceTriangles * 3);
    Draw(std::span(casters.indices).subspan(casters.drawn, slice));
    casters.drawn += slice;
    if (all && casters.drawn < casters.indices.size()) glFlush();
  } while (all && casters.drawn < casters.indices.size());
  return casters.drawn == casters.indices.size();
}

void StillGeometry::Draw(std::span<const uint32_t> indices) {
  glBindVertexArray(layout_);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
  device_.DrawIndexed(0, indices.size());
}

}  // namespace lanista::passes
