#pragma once

#include "engine/render/mesh.h"

namespace lanista::art {

constexpr int kShipCount = 13;

// From a 7 m skiff (0) to a 20 m gilded trireme (12), made anew by each call, so that a ship nobody shows
// takes no room and a still one may let go of its vertices. The origin is amidships on the waterline and the
// bow points to +Z.
MeshPtr ShipMesh(int rank);

}  // namespace lanista::art
