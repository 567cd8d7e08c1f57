#pragma once

#include <vector>

#include "engine/core/world.h"

namespace lanista {

class Animator;
class Rig;

// Knows a scene's shown rigs, and steps its animators after the game's own frame code has set them.
class AnimationSystem : public System {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kAnimation;

  explicit AnimationSystem(World& /*world*/) {}

  std::vector<Rig*> rigs;
};

}  // namespace lanista
