#pragma once

#include <functional>

#include "engine/core/component.h"

namespace lanista {

// Turns the sun and darkens the sky as the clock goes round.
class Sun : public Manager<Sun> {
 public:
  // Each morning.
  void ResetSunRot();

  void OnFrame() override;

  // Degrees above the eastern horizon.
  float sunRot = kMorningAngle;
  // Tenths of a degree a second, outside the hours in which it stands still.
  float sunRequiredSpeed = 0;
  // Shows the sky for an angle of the sun, and for how far it has gone from day (0) to night (1).
  std::function<void(float sunRot, float night)> showSky;

 private:
  static constexpr float kMorningAngle = 50;

  float sunSpeed_ = 0;
  float night_ = 0;
};

}  // namespace lanista
