#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;

// The school's one seat, on the building that the architect shows.
class Toilet : public Manager<Toilet> {
 public:
  bool IsBuilt() const { return Owner().IsShown(); }

  Placement toiletPos;
  Placement toiletHolePos;
  Wire<Animator> toiletDoor{this, "toiletDoor"};
  bool isFull = false;
};

}  // namespace lanista
