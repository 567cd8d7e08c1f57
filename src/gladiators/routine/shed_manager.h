#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;

// A shed with one bed. It counts only once it is built, and so shown.
struct GladiatorHouse : Component {
  Placement shedPositions;
  Placement bedPositions;
  Wire<Animator> doorAnim{this, "doorAnim"};
  bool isFull = false;
};

class ShedManager : public Manager<ShedManager> {
 public:
  // The first that is built and free, if any. It is for the caller to take it.
  GladiatorHouse* GetGladiatorHouse() const {
    for (GladiatorHouse* house : gladiatorHouses) {
      if (!house->isFull && house->Owner().IsShown()) return house;
    }
    return nullptr;
  }

  WireList<GladiatorHouse> gladiatorHouses{this, "gladiatorHouses"};
};

}  // namespace lanista
