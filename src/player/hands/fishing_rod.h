#pragma once

#include "engine/core/component.h"

namespace lanista {

// On every rod: for sale, lying about, or in the hand.
class FishingRod : public Component {
 public:
  static constexpr int kNew = 100;

  // What is left of it. Each try wears some off.
  float fishingRodDuration = kNew;
};

}  // namespace lanista
