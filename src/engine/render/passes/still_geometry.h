#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/passes/view.h"

namespace lanista {
class MeshRenderer;
}

namespace lanista::passes {

// All still meshes, moved into world space and merged in one vertex buffer. Each is cut into small chunks;
// a pass gathers the triangles that it can see of them, nearest first, and draws those in a single call.
class StillGeometry {
 public:
  // The triangles for a map that is baked over several frames.
  struct Casters {
    std::vector<uint32_t> indices;
    uint64_t signature;
    uint32_t generation;
    size_t drawn = 0;
  };

  explicit StillGeometry(gl::Device& device) : device_(device) {}

  // Merges whatever is new or changed among the scene's live renderers.
  void Update(std::span<MeshRenderer* const> renderers, const View& view);
  void AddOccluders(View& view) const;
  // Starts a new scene: its first merge keeps room for the still things among these that are hidden, which a
  // saved game shows a moment later, so that showing them merges nothing afresh.
  void Clear(std::span<MeshRenderer* const> all = {});
  size_t PieceCount() const { return pieces_.size(); }

  // The triangles in view, which DrawVisible then draws with the program in use, whatever else is drawn
  // between.
  size_t GatherVisible(const View& view);
  void DrawVisible();
  // This draws with the program in use too.
  void DrawCasters(const Frustum& light, Vec3 toSun);
  // Every triangle of these, near as they are, for what must be drawn whole: an outline's silhouette.
  void DrawWhole(std::span<const MeshRenderer* const> renderers);

  // At middle detail, the triangles that face a light and are within its reach.
  Casters ListCasters(const Frustum& light, Vec3 toLight) const;
  // Draws the next slice of them, or all that are left, and tells whether that was the last.
  bool DrawSome(Casters& casters, bool all);
  // Not after everything has been merged afresh.
  bool CanDraw(const Casters& casters) const { return casters.generation == generation_; }
  // Changes whenever all is merged afresh.
  uint32_t Generation() const { return generation_; }
  // Not after a caster has been shown, hidden or moved.
  bool IsCurrent(const Casters& casters) const {
    return CanDraw(casters) && casters.signature == casterSignature_;
  }

 private:
  // The plane of a triangle, in half the room: which way it faces, packed, and where it lies along that.
  struct Facing {
    uint32_t normal;
    float offset;
  };
  // A level's triangles in runs of a few, each run with the box that bounds it.
  struct Level {
    std::vector<CullBox> chunks;
    std::vector<Facing> facings;
  };
  // A triangle large enough to be worth hiding things behind, and the levels of detail that have it.
  struct Occluder {
    Vec4 plane;
    std::array<Vec3, 3> corners;
    uint8_t levels;
  };
  struct Piece {
    Ref<MeshRenderer> source;
    MeshPtr mesh;
    Mat4 matrix;
    Color tint;
    CullBox box;
    uint32_t firstVertex;
    uint32_t vertexCount;
    bool mirrored;
    std::array<Level, kLodCount> levels;
    std::vector<Occluder> occluders;
  };
  struct Shown {
    uint32_t piece;
    float distance;
    std::optional<Lod> detail;
    bool castsShadow;
  };

  void Draw(std::span<const uint32_t> indices);
  static const Piece* Former(std::span<const Piece> pieces, const MeshRenderer& renderer);
  static bool IsMerged(const MeshRenderer& renderer, std::span<const Piece> pieces);
  bool IsMerged(const MeshRenderer& renderer) const { return IsMerged(renderer, pieces_); }
  size_t VertexCountOf(const MeshRenderer& renderer) const;
  void MergeMissing(std::span<MeshRenderer* const> renderers);
  // Lists the pieces that the view may show. False, with the list unfinished, for one found unmerged.
  bool ListShown(std::span<MeshRenderer* const> renderers, const View& view, bool untilUnmerged);
  void Allocate(size_t vertexCount);
  void Keep(Piece piece, const gl::Buffer& from, MeshRenderer& renderer);
  static std::vector<Vertex> ReadBack(const gl::Buffer& from, const Piece& piece);
  void Merge(MeshRenderer& renderer, const Piece* former, const gl::Buffer& formerVertices);
  static Level CutUp(std::span<const uint32_t> indices, std::span<const Vertex> vertices, bool mirrored);
  static std::vector<Occluder> FindOccluders(const Mesh& mesh, std::span<const Vertex> vertices,
                                             bool mirrored);
  // The viewer is a place (w = 1) or a direction (w = 0). Walls hide nothing from a light.
  static void Gather(const Piece& piece, Lod detail, const Frustum& frustum, const OcclusionMap* occlusion,
                     Vec4 viewer, std::vector<uint32_t>& indices);

  gl::Device& device_;
  gl::VertexArray layout_;
  std::unique_ptr<gl::Buffer> vertices_ = std::make_unique<gl::Buffer>();
  gl::Buffer indices_;
  std::vector<Piece> pieces_;
  std::vector<Shown> shown_;
  std::vector<uint32_t> gathered_;
  std::vector<uint32_t> visible_;
  // Where the ground begins in `visible_`.
  size_t groundFrom_ = 0;
  size_t vertexCount_ = 0;
  size_t hiddenVertices_ = 0;
  size_t vertexCapacity_ = 0;
  uint64_t casterSignature_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace lanista::passes
