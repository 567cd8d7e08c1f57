#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

class Rig;

// Turns the head of the first rig at or under its object towards a point, smoothly and no further than a neck
// allows. Disabled, it leaves the head to the clips.
class HeadLook : public Component {
 public:
  // In the world. One within the head itself, or behind the back, means straight ahead.
  void SetTarget(Vec3 point) { target_ = point; }
  void LookAhead() { target_.reset(); }
  std::optional<Vec3> Target() const { return target_; }

  void OnCreated() override;
  void OnDisabled() override;
  void OnLateFrame() override;

 private:
  Vec2 WantedTurn() const;

  Ref<Rig> rig_;
  std::optional<Vec3> target_;
  Vec2 turn_{0};
};

}  // namespace lanista
