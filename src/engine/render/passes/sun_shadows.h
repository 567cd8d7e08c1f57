#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/gl/target.h"
#include "engine/render/passes/still_geometry.h"

namespace lanista::passes {

class Models;

// The sun's two shadow maps. The far one holds the still things of the whole neighbourhood; it is baked a
// slice a frame when it goes out of date, so even the lowest quality can afford it. The near one holds
// everything close to the camera, and is drawn every frame.
class SunShadows {
 public:
  SunShadows(gl::Device& device, StillGeometry& stills, Models& models)
      : device_(device), stills_(stills), models_(models) {}

  // Draws the maps, binds them, and enters their places in the uniforms.
  void Draw(const View& view, gl::FrameUniforms& uniforms);
  // Has the next frame bake the far map whole.
  void Invalidate() { far_.reset(); }

 private:
  // What a map covers.
  struct Coverage {
    Vec3 center;
    Vec3 toSun;
    float radius;
    int size;

    float Texel() const { return 2 * radius / float(size); }
    Mat4 ViewProjection() const;
  };
  struct Bake {
    Coverage coverage;
    StillGeometry::Casters casters;
  };

  bool IsOutOfDate(const Coverage& wanted) const;
  void AdvanceFar(const View& view, const gl::FrameUniforms& uniforms);
  void DrawNear(const View& view, gl::FrameUniforms& uniforms);
  void Aim(gl::Target& map, const Coverage& coverage, gl::FrameUniforms uniforms);

  gl::Device& device_;
  StillGeometry& stills_;
  Models& models_;
  gl::Target nearMap_{gl::Target::kShadow};
  std::array<gl::Target, 2> farMaps_{gl::Target(gl::Target::kShadow), gl::Target(gl::Target::kShadow)};
  size_t frontMap_ = 0;
  std::optional<Bake> far_;
  std::optional<Bake> baking_;
};

}  // namespace lanista::passes
