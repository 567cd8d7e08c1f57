#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"

class dtNavMesh;

namespace lanista {

// In world space.
struct NavGeometry {
  std::vector<Shape> ground;
  std::vector<Shape> obstacles;
};

// Bakes on all cores, with the same result however many there are. Recent meshes are remembered, so loading
// a scene again costs nothing.
std::shared_ptr<const dtNavMesh> BakeNavMesh(const NavGeometry& geometry);

}  // namespace lanista
