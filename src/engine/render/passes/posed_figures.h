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

  // A level of a mesh, by the vertices it uses alone.
  struct Level {
    std::vector<uint32_t> used;
    // The triangles, by place in `used`.
    std::vector<uint32_t> corners;
    bool ready = false;
  };
  struct Table {
    std::weak_ptr<const Mesh> source;
    std::array<Level, kLodCount> levels;
  };
  struct Pose {
    const Rig* rig;
    const Mesh* mesh;
    Lod lod;
    const Level* level;
    size_t first;
  };
  // Part of a pose, for one thread.
  struct Task {
    size_t pose;
    size_t begin;
    size_t end;
  };

  Level& LevelOf(const MeshPtr& mesh, Lod lod);
  std::vector<Pose>::iterator Find(const Rig& rig, Lod lod);
  // Waits for those started, and uploads them.
  void Settle();
  void RunTask(size_t index);
  void KeepFacing(const Pose& pose, bool mirrored, Vec4 viewer);
  void Upload(size_t first);

  std::unordered_map<const Mesh*, Table> tables_;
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
