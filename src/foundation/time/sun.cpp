/*
 * Moves the sun's angle and the night's depth a little each frame by the clock and passes both to
 * showSky.
 */
#include "foundation/time/sun.h"

#include "engine/core/math.h"
#include "foundation/time/game_timer.h"

namespace lanista {

void Sun::ResetSunRot() {
  sunRot = kMorningAngle;
  night_ = 0;
}

void Sun::OnFrame() {
  const float time = GameTimer::Instance->game_Time;
  const float step = DeltaTime() * 0.1F;
  sunRot = std::fmod(sunRot + step * sunSpeed_, 360.0F);
  sunSpeed_ = time >= 7 && time <= 13 ? 0 : sunRequiredSpeed;
  // Before 6:30 the depth is left alone; otherwise the sky would brighten from midnight, when the
  // clock falls below 19.3.
  if (time >= 6.3F) night_ = Lerp(night_, time >= 19.3F ? 1.0F : 0.0F, step);
  showSky(sunRot, night_);
}

}  // namespace lanista
