#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

// Where one gladiator stands when he has nothing to do.
struct Idle {
  Placement place;
  bool isFull = false;
};

class IdleManager : public Manager<IdleManager> {
 public:
  // Takes the first free spot, if there is one.
  Idle* GetIdlePosition() {
    for (Idle& idle : allidles) {
      if (idle.isFull) continue;
      idle.isFull = true;
      return &idle;
    }
    return nullptr;
  }

  std::vector<Idle> allidles;
};

}  // namespace lanista
