#pragma once

#include <vector>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

constexpr float kSeaLevel = -0.9F;
// The sea lies south of this line.
constexpr float kShoreZ = -84;

struct Harbour {
  Object* root = nullptr;
  Placement officer;
  // On the waterline beside the pier, bow to the sea, with room for the largest ship.
  Placement berth;
  // Has a collider over the water along the pier's west side, for the look ray. It needs its tag.
  Object* fishingWater = nullptr;
  // On the pier, facing that water.
  Placement angler;
  // On the planks nearby, where a rod can lie.
  Placement rod;
  std::vector<Placement> walkPoints;
};

Harbour BuildHarbour(Object& parent);

}  // namespace lanista::scenes
