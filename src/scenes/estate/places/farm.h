#pragma once

#include <array>
#include <vector>

#include "scenes/estate/places/building_site.h"

namespace lanista::scenes {

// Where each of the family rests and works. The son and the wife earn in the streets, at the forum's points.
struct FamilySpots {
  Placement wife;
  Placement son;
  Placement uncle;
  Placement grandfather;
  // At the hay store.
  Placement motherInLaw;
  // Facing the chopping block, 0.9 m off, and the middle of its top.
  Placement chopping;
  Placement choppingBlock;
  // Facing the ore at the mouth of the mine.
  Placement mining;
};

struct Livestock {
  // Beside the farmer and outside the pen, where a bought animal waits to be led in.
  std::array<Placement, 10> newCows;
  std::array<Placement, 10> newSheep;
  std::array<Placement, 10> newChickens;
  // The pen and the barn in it. Whatever walks through the pen's gate enters it.
  Bounds pen;
  // Its leaves have no colliders, so that it never holds anyone up.
  DoubleDoor gate;
  // More than thirty, all well inside `pen`.
  std::vector<Placement> penSpots;
};

// Walled all round; the only way in is the school's south gate at (-46, -64).
struct Farm {
  Object* root = nullptr;
  Placement entrance;
  // In front of his stand, and facing him.
  Placement farmer;
  Placement customer;
  BuildingSite barn;
  BuildingSite woodshed;
  Livestock livestock;
  FamilySpots family;
  // Has the tower's mesh and collider, for a tag and an outline. Its sails turn by themselves.
  Object* windmill = nullptr;
  Placement windmillDoor;
};

Farm BuildFarm(Object& parent);

}  // namespace lanista::scenes
