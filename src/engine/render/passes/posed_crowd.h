#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/device.h"

namespace lanista::passes {

class Crew;
struct Model;

// How high a spectator of the crowd is off the seat at a time, by the bone it sits on and the place of its
// object: the hop that the crowd's shader gives it on a GPU.
float CrowdHop(uint8_t bone, Vec3 place, float time);

// Where the driver shades vertices on the CPU, the crowd costs less put in the world here, hops and all, once
// in the frame that draws it: then all of it goes in one call with the plain variant, and the faces turned
// away from the eye are left out before the driver sees them. A GPU hops it in the shader.
class PosedCrowd {
 public:
  PosedCrowd();
  ~PosedCrowd();
  PosedCrowd(const PosedCrowd&) = delete;
  PosedCrowd& operator=(const PosedCrowd&) = delete;

  // Has a helper pose those given, at their levels of detail, as they are at `time` and as seen through the
  // projection with faces turned away culled or not, while this thread goes on. The nearer are drawn first.
  void Start(std::span<const Model* const> crowd, float time, const Mat4& viewProjection, bool culled);
  // Binds those given as the last started, or as posed here if they are not those; gives the number of
  // indices to draw.
  size_t Bind(std::span<const Model* const> crowd, float time, const Mat4& viewProjection);
  // Waits for the helper, which reads the models it was given until it is done.
  void Settle();

 private:
  // A level of a mesh, by the vertices it uses alone.
  struct Level {
    std::vector<uint32_t> used;
    // The triangles, by place in `used`.
    std::vector<uint32_t> corners;
    uint8_t lastBone = 0;
    bool ready = false;
  };
  struct Table {
    std::weak_ptr<const Mesh> source;
    std::array<Level, kLodCount> levels;
  };
  struct Job {
    const Model* model;
    const Level* level;
    size_t firstVertex;
    size_t firstCorner;
    size_t kept = 0;
  };
  // What was started, to tell whether it is what is bound.
  struct Started {
    std::vector<const Model*> models;
    float time = 0;
    Mat4 viewProjection{1};
    bool culled = false;
    bool operator==(const Started&) const = default;
  };

  const Level& LevelOf(const MeshPtr& mesh, Lod lod);
  static Started Describe(std::span<const Model* const> crowd, float time, const Mat4& viewProjection,
                          bool culled);
  void Plan(std::span<const Model* const> crowd);
  void RunJob(size_t index);
  // Puts the triangles kept together.
  void Gather();

  std::unordered_map<const Mesh*, Table> tables_;
  Started started_;
  std::vector<Job> jobs_;
  Vec4 viewer_{0};
  float time_ = 0;
  bool inFlight_ = false;
  // Whether the jobs are those started, and not yet bound.
  bool posed_ = false;
  // This frame's, in the first of these.
  std::vector<gl::PackedVertex> vertices_;
  std::vector<uint32_t> corners_;
  size_t vertexCount_ = 0;
  size_t cornerCount_ = 0;
  size_t room_ = 0;
  gl::Buffer buffer_;
  gl::Buffer indices_;
  gl::VertexArray layout_;
  std::function<void(size_t)> run_;
  std::unique_ptr<Crew> crew_;
};

}  // namespace lanista::passes
