#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/passes/view.h"

namespace lanista::passes {

struct Model;

// Draws all that is a blended square: particles, glows, and the patch of shade under a figure.
class Spots {
 public:
  explicit Spots(gl::Device& device);

  void Draw(World& world, const View& view, std::span<const Model> models);

  struct Corner {
    Vec3 position;
    Vec3 shape;
    // Premultiplied, so that an alpha of 0 adds light.
    Vec4 color;
  };
  // Points the bound vertex array at the corners in the bound array buffer.
  static void DescribeCorners();

 private:
  void AddShade(const Model& figure, const View& view);
  void AddParticles(const ParticleEmitter& emitter, const View& view);
  void AddGlow(const WorldSprite& sprite, const View& view);
  void AddSquare(Vec3 center, Vec3 right, Vec3 up, Vec4 color, float sharpness);
  void Flush(const BitmapPtr& picture);

  gl::Device& device_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::vector<Corner> corners_;
};

}  // namespace lanista::passes
