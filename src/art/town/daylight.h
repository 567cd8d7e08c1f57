#pragma once

#include "engine/render/lighting.h"

namespace lanista::art {

// The town's sun, sky and air at an hour from 0 to 24. It changes smoothly, also across midnight.
//   LightingOf(world) = art::LightingAt(hour);
Lighting LightingAt(float hour);
bool FiresBurnAt(float hour);

}  // namespace lanista::art
