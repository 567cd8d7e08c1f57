#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/target.h"
#include "engine/render/passes/view.h"

namespace lanista {
class Outline;
struct UiDrawList;
}  // namespace lanista

namespace lanista::passes {

class Models;

// Draws what is outlined into a mask, and a line around the mask onto the scene.
class OutlinePass {
 public:
  OutlinePass(gl::Device& device, Models& models) : device_(device), models_(models) {}

  void Draw(const Outline& outline, const View& view, gl::Target& scene);

 private:
  gl::Device& device_;
  Models& models_;
  gl::Target mask_{gl::Target::kMask};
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
