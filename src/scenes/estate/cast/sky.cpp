/*
 * Adds the Sun with its speed from data/clock.toml, and a callback that turns its angle into
 * lighting and lit or unlit fires.
 */
#include "scenes/estate/cast/sky.h"

#include "art/town/daylight.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "foundation/time/sun.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// The hour of the painted day at which the sun stands at this angle.
float SkyHour(float sunRot) {
  constexpr float kSunrise = 6;
  constexpr float kSunset = 19.5F;
  // An angle of 90 gives 12.75. An angle of 270 gives 24.75, which wraps to 0.75.
  if (sunRot <= 180) return Lerp(kSunrise, kSunset, sunRot / 180);
  return std::fmod(Lerp(kSunset, kSunrise + 24, sunRot / 180 - 1), 24.0F);
}

}  // namespace

void AddSky(Estate& estate) {
  Sun& sun = estate.AddManager<Sun>();
  sun.sunRequiredSpeed = DataNode::Load(AssetPath("data/clock.toml"))["sunRequiredSpeed"].AsFloat();
  // The world is held by reference and must outlive the Sun; the list of fires is copied.
  sun.showSky = [&world = estate.world, fires = estate.town.nightLights](float sunRot, float night) {
    const float hour = SkyHour(sunRot);
    LightingOf(world) = Mix(art::LightingAt(hour), art::LightingAt(0), night);
    const bool lit = night > 0.5F || art::FiresBurnAt(hour);
    for (Object* fire : fires) fire->SetActive(lit);
  };
}

}  // namespace lanista::scenes
