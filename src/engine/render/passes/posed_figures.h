#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/device.h"

namespace lanista {
class Rig;
}

namespace lanista::passes {

class Crew;

// Where the driver shades vertices on the CPU, fetching two bones by index in the shader costs more than
// posing each drawn figure here once a frame. Every pass then draws the posed copy, already in the world,
// with neither bones nor a model matrix, as it draws still geometry. A GPU keeps its bones.
class PosedFigures {
 public:
  PosedFigures();
  ~PosedFigures();
  PosedFigures(const PosedFigures&) = delete;
  PosedFigures& operator=(const PosedFigures&) = delete;

  // Whether the current context's driver shades vertices on the CPU.
  static bool Pay();

  // Forgets the last frame's poses.
  void NewFrame();
  // Copies what posing needs of the figure's mesh, and has a figure dressed in several parts let go of its
  // vertices. Done for every figure in the world in the first frame after it is dressed, drawn or not, so
  // that no two figures hold their vertices at once.
  void Prepare(const Rig& rig) { TableOf(rig); }
  // Figures wanted together are posed together, shared out among a few threads, when started or when one
  // of them is first bound.
  void Want(const Rig& rig, const Mat4& matrix, Lod lod);
  // Has other threads pose those wanted while this one goes on.
  void Start();
  // Binds the figure's vertices in this frame's pose, in the world, and its triangles at that level; gives
  // the number of indices to draw. While faces turned away are culled, those are left out here, as seen
  // through the given projection, so that their corners are not shaded at all.
  size_t Bind(const Rig& rig, const Mat4& matrix, Lod lod, bool mirrored, const Mat4& viewProjection);

 private:
  struct Bones;

  // What posing reads of a vertex, made once from the mesh so that the mesh may let go of its own. The place
  // is in steps across the mesh's bounds, which the bones undo, and the colour and glow are looked up.
  struct Source {
    std::array<uint16_t, 3> steps;
    uint16_t look;
    uint32_t normal;
    std::array<uint8_t, 2> bones;
    uint8_t blend;
  };
  struct Look {
    Color color;
    uint8_t glow;
  };
  // A level of a mesh: its own run of sources, and its triangles by place in that run. A mesh that has let go
  // of its vertices is given those triangles in place of its own, and the level keeps none.
  struct Level {
    size_t first = 0;
    size_t count = 0;
    std::vector<uint32_t> corners;
  };
  struct Table {
    std::weak_ptr<const Mesh> source;
    std::vector<Source> vertices;
    // Each run of kLookRun sources has its own looks, so that a look's number always fits.
    std::vector<Look> looks;
    std::vector<uint32_t> lookRuns;
    // From steps to the mesh's own space.
    Mat4 fromSteps{1};
    std::array<Level, kLodCount> levels;
    bool cornersInMesh = false;
  };
  using Tables = std::unordered_map<const Mesh*, Table>;
  struct Pose {
    const Rig* rig;
    const Mesh* mesh;
    Lod lod;
    const Table* table;
    const Level* level;
    const std::vector<uint32_t>* corners;
    size_t first;
  };
  // Part of a pose, for one thread.
  struct Task {
    size_t pose;
    size_t begin;
    size_t end;
  };

  // The table of the rig's mesh, made from its vertices when first wanted, after which the rig may let go of
  // them. None for a mesh that has let go of its vertices without one.
  const Table* TableOf(const Rig& rig);
  std::vector<Pose>::iterator Find(const Rig& rig, Lod lod);
  // Waits for those started, and uploads them.
  void Settle();
  void RunTask(size_t index);
  void KeepFacing(const Pose& pose, bool mirrored, Vec4 viewer);
  void Upload(size_t first);

  // Shared by all that pose, as the first to want a mesh may be the only one that finds its vertices.
  std::shared_ptr<Tables> tables_;
  std::vector<Pose> poses_;
  // Those from here on are wanted, and have their bones below.
  size_t posed_ = 0;
  std::vector<Bones> bones_;
  std::vector<Task> tasks_;
  std::vector<gl::PackedVertex> vertices_;
  // The triangles drawn next.
  std::vector<uint32_t> facing_;
  gl::Buffer facingIndices_;
  size_t lastFrameVertices_ = 0;
  size_t room_ = 0;
  gl::Buffer buffer_;
  gl::VertexArray layout_;
  std::function<void(size_t)> run_;
  bool inFlight_ = false;
  std::unique_ptr<Crew> crew_;
};

}  // namespace lanista::passes
