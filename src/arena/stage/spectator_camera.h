#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

class EnemyGladiator;

// Films the fight: it opens on the stands, meets each side at its gate, follows the player's side towards the
// other, then keeps all who stand in the picture, from the side and as close as it can.
class SpectatorCamera : public Component {
 public:
  void OnLateFrame() override;
  void OnEnabled() override { scene_.reset(); }

  Vec3 middle{0};
  // It stays within this distance of the middle.
  float range = 13;

 private:
  enum class Scene { kOverture, kPlayersSide, kOtherSide, kApproach, kMelee };
  struct Shot {
    Vec3 focus{0};
    float yaw = 0;
    float distance = 0;
    // The height above the focus that it looks at.
    float aim = 0;
    // How far the nearest subject stands before the focus, towards the camera, and how far the furthest
    // stands behind him.
    float nearest = 0;
    float depth = 0;
  };

  Scene SceneAt(float seconds) const;
  Shot Overture(bool enemySide) const;
  Shot Entrance(bool enemySide) const;
  Shot Approach(bool enemySide) const;
  Shot Melee() const;
  Shot Framing(const std::vector<Vec3>& subjects, float yaw) const;
  void Take(const Shot& shot);

  Shot shot_;
  std::optional<Scene> scene_;
};

}  // namespace lanista
