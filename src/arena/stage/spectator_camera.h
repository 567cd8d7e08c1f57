#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

class EnemyGladiator;

// Films the fight: it meets the player's side at its gate, then keeps all who stand in the picture, from the
// side and as close as it can.
class SpectatorCamera : public Component {
 public:
  void OnLateFrame() override;
  void OnEnabled() override { cut_ = true; }

  Vec3 middle{0};
  // It stays within this distance of the middle.
  float range = 13;

 private:
  struct Shot {
    Vec3 focus{0};
    float yaw = 0;
    float distance = 0;
  };

  Shot Entrance() const;
  Shot Melee() const;
  Shot Framing(const std::vector<Vec3>& subjects, float yaw) const;
  void Take(const Shot& shot);

  Shot shot_;
  bool cut_ = true;
};

}  // namespace lanista
