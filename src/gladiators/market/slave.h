#pragma once

#include "gladiators/gladiator.h"

namespace lanista {

// A figure in a cage. Each time he is shown he is a new man, drawn within his tier.
class Slave : public Component, public Recruit {
 public:
  void OnEnabled() override;

  int slavePrice = 0;
  // The highest that is set decides. With none he keeps the values he was given.
  bool veryLow = false, low = false, mid = false, high = false, ultra = false;
  // His cage, from 1.
  int slaveGroupNumber = 1;
};

}  // namespace lanista
