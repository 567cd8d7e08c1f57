#pragma once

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
  explicit StillGeometry(gl::Device& device) : device_(device) {}

  // Merges whatever is new or changed among the scene's live renderers.
  void Update(std::span<MeshRenderer* const> renderers, const View& view);
  void AddOccluders(View& view) const;
  void Clear();
  size_t PieceCount() const { return pieces_.size(); }

  // These draw with the program in use.
  void DrawVisible(const View& view);
  void DrawCasters(const Frustum& light, Vec3 toSun);
  void Draw(std::span<const uint32_t> indices);

  // The triangles of all shown casters within the light's reach, at middle detail.
  std::vector<uint32_t> AllCasters(const Frustum& light, Vec3 toSun) const;
  // Changes when a caster is shown, hidden or moved.
  uint64_t CasterSignature() const { return casterSignature_; }
  // Changes when indices handed out earlier no longer hold.
  uint32_t Generation() const { return generation_; }

 private:
  struct Triangle {
    Vec4 plane;
    std::array<uint32_t, 3> corners;
  };
  struct Chunk {
    CullBox box;
    std::vector<Triangle> triangles;
  };
  // A triangle large enough to be worth hiding things behind.
  struct Occluder {
    Vec4 plane;
    std::array<Vec3, 3> corners;
  };
  struct Level {
    std::vector<Chunk> chunks;
    std::vector<Occluder> occluders;
  };
  struct Piece {
    Ref<MeshRenderer> source;
    MeshPtr mesh;
    Mat4 matrix;
    Color tint;
    CullBox box;
    std::array<Level, kLodCount> levels;
  };
  struct Shown {
    uint32_t piece;
    float distance;
    std::optional<Lod> detail;
    bool castsShadow;
  };

  bool IsMerged(const MeshRenderer& renderer) const;
  void MergeMissing(std::span<MeshRenderer* const> renderers);
  void Allocate(size_t vertexCount);
  void Merge(MeshRenderer& renderer);
  static Level CutUp(std::span<const uint32_t> indices, std::span<const Vertex> vertices,
                     uint32_t firstVertex, bool mirrored);
  // The viewer is a place (w = 1) or a direction (w = 0).
  template <class Test>
  static void Gather(const Piece& piece, Lod detail, Test inSight, Vec4 viewer,
                     std::vector<uint32_t>& indices);

  gl::Device& device_;
  gl::VertexArray layout_;
  gl::Buffer vertices_;
  gl::Buffer indices_;
  std::vector<Piece> pieces_;
  std::vector<Shown> shown_;
  std::vector<uint32_t> gathered_;
  size_t vertexCount_ = 0;
  size_t vertexCapacity_ = 0;
  uint64_t casterSignature_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace lanista::passes
