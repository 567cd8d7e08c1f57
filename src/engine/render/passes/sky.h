#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/passes/view.h"

namespace lanista::passes {

// Clouds and the dome behind them. Drawn after all that is solid, it fills only the pixels left over.
class Sky {
 public:
  explicit Sky(gl::Device& device);

  void Draw(const View& view, const gl::FrameUniforms& uniforms);

 private:
  struct Cloud {
    CullBox box;
    size_t firstIndex;
    size_t indexCount;
  };

  void DrawClouds(const View& view, float time);

  gl::Device& device_;
  MeshPtr mesh_;
  std::vector<Cloud> clouds_;
};

}  // namespace lanista::passes
