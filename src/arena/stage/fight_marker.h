#pragma once

#include "engine/core/component.h"

namespace lanista {

// On a widget over a fighter: each time it is shown it pops up, drifts away and hides itself.
class FightMarker : public Component {
 public:
  void OnEnabled() override { age_ = 0; }
  void OnLateFrame() override;

 private:
  float age_ = 0;
};

}  // namespace lanista
