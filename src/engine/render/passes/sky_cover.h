#pragma once

#include <optional>

#include "engine/render/gl/target.h"
#include "engine/render/passes/still_geometry.h"

namespace lanista::passes {

// A blurred map of how high the still things stand, seen from above. Whatever lies below that height gets
// less of the sky's light, which dims rooms and porticoes and darkens the ground at the foot of a wall.
class SkyCover {
 public:
  // Texels on a side.
  static constexpr int kSize = 512;

  SkyCover(gl::Device& device, StillGeometry& stills) : device_(device), stills_(stills) {}

  // Keeps the map up to date a slice a frame, binds it, and enters its place in the uniforms.
  void Draw(const View& view, gl::FrameUniforms& uniforms);
  // Has the next frame bake it whole.
  void Invalidate() { baked_.reset(); }

 private:
  struct Bake {
    Vec3 center;
    StillGeometry::Casters casters;
  };

  void Advance(Vec3 center, gl::FrameUniforms uniforms);
  void Blur();

  gl::Device& device_;
  StillGeometry& stills_;
  gl::Target heights_{gl::Target::kMask};
  gl::Target halfBlurred_{gl::Target::kMask};
  gl::Target map_{gl::Target::kMask};
  std::optional<Bake> baked_;
  std::optional<Bake> baking_;
};

}  // namespace lanista::passes
