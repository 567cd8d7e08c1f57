#pragma once

#include <vector>

#include "engine/core/world.h"

namespace lanista {

class Rig;

// Keeps the list of a scene's shown rigs.
class AnimationSystem : public System {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kAnimation;

  explicit AnimationSystem(World& /*world*/) {}

  std::vector<Rig*> rigs;
};

}  // namespace lanista
