#pragma once

#include "engine/render/mesh.h"

namespace lanista::art {

// Spatters on the sand, about and behind somebody who stands at the origin.
MeshPtr BloodStain();

}  // namespace lanista::art
