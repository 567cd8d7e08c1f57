#pragma once

#include "engine/core/component.h"

namespace lanista {

// Draws the two teams of the day's bet fight.
class GladiatorBetManager : public Manager<GladiatorBetManager> {
 public:
  void SetRandomVsGladiator();

  void OnFirstFrame() override { SetRandomVsGladiator(); }
};

}  // namespace lanista
