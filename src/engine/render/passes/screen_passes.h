#pragma once

#include <optional>

#include "engine/render/gl/device.h"
#include "engine/render/gl/target.h"
#include "engine/render/passes/still_geometry.h"
#include "engine/render/passes/view.h"
#include "engine/ui/draw_list.h"

namespace lanista {
class Outline;
}  // namespace lanista

namespace lanista::passes {

class Models;

// Draws what is outlined and in sight into a mask, and a line around the mask onto the scene.
class OutlinePass {
 public:
  // The scene's solids are drawn from that depth on.
  OutlinePass(gl::Device& device, Models& models, StillGeometry& stills, float solidsDepth)
      : device_(device), models_(models), stills_(stills), solidsDepth_(solidsDepth) {}

  // What hides the outlined things: before any Draw, while the scene still has its depth.
  void TakeDepth(const gl::Target& scene);
  void Draw(const Outline& outline, const View& view, gl::Target& scene);

 private:
  gl::Device& device_;
  Models& models_;
  StillGeometry& stills_;
  float solidsDepth_;
  // Only its red channel is read, so it takes a quarter of the room of a picture.
  gl::Target mask_{gl::Target::kMaskAndDepth};
};

// What of the UI stays the same from one frame to the next, before and after what changes, is drawn once into
// a layer of its own, which is then shown as it stands: a few thousand small triangles cost the software
// renderer much more than a picture.
class UiPass {
 public:
  explicit UiPass(gl::Device& device);

  // Blurs the scene, if any batch shows it that way. This leaves another target bound.
  void PrepareBackdrop(const UiDrawList& list, const gl::Target& scene);
  // Over what is bound, and leaves that bound.
  void Draw(const UiDrawList& list, Resolution screen);
  // Points the bound vertex array at the UI's corners in the bound array buffer.
  static void DescribeCorners();

 private:
  // A list as it was drawn, with the revision that each batch's texture had. Keeping the textures also keeps
  // any of them from dying and leaving its address to another.
  struct Drawn {
    UiDrawList list;
    std::vector<uint32_t> revisions;
    Resolution screen;
  };
  struct Layer {
    gl::Target target{gl::Target::kColor};
    // Quads over the parts of the screen that it covers, which are all that is shown of it.
    std::vector<UiDrawList::Corner> shown;
  };

  static void Snapshot(const UiDrawList& list, Resolution screen, Drawn& drawn);
  // How many corners at the start, or at the end, two lists draw alike.
  static size_t SameStart(const Drawn& one, const Drawn& other);
  static size_t SameEnd(const Drawn& one, const Drawn& other);
  void DrawRange(const UiDrawList& list, Resolution screen, size_t first, size_t end);
  void DrawLayer(Layer& layer, const UiDrawList& list, Resolution screen, size_t first, size_t end);
  void ShowLayer(const Layer& layer, Resolution screen);

  gl::Device& device_;
  gl::VertexArray layout_;
  gl::Buffer corners_;
  std::array<gl::Target, 2> blurred_;
  // The corners before what changes, and those after it.
  std::array<Layer, 2> layers_;
  gl::VertexArray layerLayout_;
  gl::Buffer layerCorners_;
  Drawn previous_;
  Drawn next_;
  // What the layers were drawn from, and how many corners each holds.
  std::optional<Drawn> layered_;
  size_t start_ = 0;
  size_t end_ = 0;
  // Frames since the layers were drawn, up to a limit.
  int sinceLayered_ = 1 << 30;
};

}  // namespace lanista::passes
