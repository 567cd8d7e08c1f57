#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/target.h"
#include "engine/render/passes/still_geometry.h"
#include "engine/render/passes/view.h"

namespace lanista {
class Outline;
struct UiDrawList;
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
  gl::Target mask_{gl::Target::kColorAndDepth};
};

class UiPass {
 public:
  explicit UiPass(gl::Device& device);

  // Blurs the scene, if any batch shows it that way. This leaves another target bound.
  void PrepareBackdrop(const UiDrawList& list, const gl::Target& scene);
  void Draw(const UiDrawList& list, Resolution screen);

 private:
  gl::Device& device_;
  gl::VertexArray layout_;
  gl::Buffer corners_;
  std::array<gl::Target, 2> blurred_;
};

}  // namespace lanista::passes
