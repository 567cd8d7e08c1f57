#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/posed_crowd.h"
#include "engine/render/passes/posed_figures.h"
#include "engine/render/passes/view.h"

namespace lanista {
class Rig;
}

namespace lanista::passes {

// One mesh or figure that is not merged, as this frame has it.
struct Model {
  const Object* owner;
  const MeshPtr* mesh;
  Mat4 matrix;
  Color tint;
  DrawAs kind = DrawAs::kMoving;
  bool castsShadow = true;
  const Rig* rig = nullptr;
  const BitmapPtr* picture = nullptr;
  CullBox box{};
  float distance = 0;
  Lod detail = Lod::kNear;
  // The level before the triangle budget, which shadows keep.
  Lod shadowDetail = Lod::kNear;
  bool overlay = false;
  // In view and not an overlay.
  bool seen = false;
};

// Its bounds in the pose that it has now; a figure's own box allows for any pose.
CullBox PosedBox(const Model& model);

// Finds the frame's models, and draws any choice of them with one call for all that share a mesh.
class Models {
 public:
  explicit Models(gl::Device& device);

  // Those in view are coarsened, farthest first, until they have no more triangles than this.
  void Update(World& world, const View& view, int triangles);
  std::span<const Model> All() const { return models_; }
  // The shown meshes and figures on and under an object, still ones included.
  static std::vector<Model> Under(const Object& object);

  template <class Filter>
  void Draw(uint32_t features, Filter wanted) {
    chosen_.clear();
    for (const Model& model : models_) {
      if (wanted(model)) chosen_.push_back(&model);
    }
    DrawChosen(features);
  }
  void DrawAll(uint32_t features, std::span<const Model> models);

  struct Instance {
    std::array<Vec4, 3> rows;
    Color tint;
  };
  // Points the instanced attributes at the bound array buffer, from the given instance on.
  static void DescribeInstances(size_t first);

  // Whether figures are posed here once a frame, or by their bones in every pass that draws them; the crowd
  // goes with them.
  bool posesOnCpu = PosedFigures::Pay();

 private:
  void Admit(Model model, const View& view, std::span<Overlay* const> overlays);
  void FitWithin(int triangles);
  void DrawChosen(uint32_t features);
  void DrawGroup(uint32_t features, size_t first, size_t count, Lod level);
  void DrawCrowd(uint32_t features, size_t first, size_t end);

  gl::Device& device_;
  gl::Buffer instanceBuffer_;
  MeshPtr spriteQuad_;
  std::vector<Model> models_;
  std::vector<const Model*> chosen_;
  std::vector<Instance> instances_;
  PosedFigures posed_;
  PosedCrowd crowd_;
};

}  // namespace lanista::passes
