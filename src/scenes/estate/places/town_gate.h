#pragma once

#include <array>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

struct TownGate {
  Object* root = nullptr;
  // Just inside the gate, facing the town: where travellers come back.
  Placement arrival;
  std::array<Placement, 2> guards;
};

TownGate BuildTownGate(Object& parent);

}  // namespace lanista::scenes
