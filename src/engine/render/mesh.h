#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lanista {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color;
  // On a skinned mesh: the vertex follows bones[0], and bones[1] by `blend` out of 255.
  std::array<uint8_t, 2> bones{};
  uint8_t blend = 0;
  // How far it shines by itself, as a flame does, out of 255.
  uint8_t glow = 0;
};

// The renderer picks a level by distance and quality.
enum class Lod : uint8_t { kNear, kMiddle, kFar };
constexpr size_t kLodCount = 3;

// Coloured triangles. A triangle a, b, c is seen from the side that cross(b - a, c - a) points to.
struct Mesh {
  std::vector<Vertex> vertices;
  // The whole model at each level of detail. A level without triangles is not drawn.
  std::array<std::vector<uint32_t>, kLodCount> indices;
  Bounds bounds;

  // Gives back the room left over from building it, which would otherwise be kept as long as the mesh.
  void Trim() {
    vertices.shrink_to_fit();
    for (std::vector<uint32_t>& level : indices) level.shrink_to_fit();
  }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace lanista
