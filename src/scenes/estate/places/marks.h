#pragma once

#include "engine/core/object.h"

// What places hand to the game. Every Placement and point in a place's struct is in world coordinates.
namespace lanista::scenes {

// A door leaf that turns about its own origin. It is shut at no local rotation, and carries its collider.
struct Hinge {
  Object* leaf = nullptr;
  float openYaw = 90;
};

struct DoubleDoor {
  Hinge left;
  Hinge right;
};

// Where a camera stands and what it looks at.
struct Viewpoint {
  Vec3 from{0};
  Vec3 at{0};
};

}  // namespace lanista::scenes
