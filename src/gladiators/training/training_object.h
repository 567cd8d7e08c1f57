#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "gladiators/main_stat.h"

namespace lanista {

// A piece of equipment where one gladiator trains at a time. A strength or defense piece takes its slot of
// the registry whenever it is shown, so a shop only has to show it.
class TrainingObject : public Component {
 public:
  void OnEnabled() override;

  MainStat kind = MainStat::kStrength;
  // Set and cleared by the gladiator who trains here.
  bool isFull = false;
  // 1 to 4.
  int slotValue = 1;
  Placement trainingStartPos;
  // 1 to 5 for strength and 1 to 4 for defense. The other kinds ignore it.
  int quality = 1;
};

}  // namespace lanista
