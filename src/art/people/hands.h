#pragma once

#include "engine/core/object.h"

namespace lanista {
class Animator;
}

namespace lanista::art {

// Each held thing starts hidden. Its object stands where a dropped copy should appear.
struct Hands {
  Animator& animator;
  // Rocks the arms in step with the player.
  Animator& sway;
  Object& bucket;
  Object& rod;
  Object& sack;
  Object& syringe;
  Object& medicine;
  Object& drink;
};

// The player's own arms. The object must sit at the camera and turn with it.
Hands AddHands(Object& object);

}  // namespace lanista::art
