/*
 * Blends the town's lighting between neighbouring entries of a fixed day table, and tells when
 * fires burn.
 */
#include "art/town/daylight.h"

#include <algorithm>

namespace lanista::art {
namespace {

constexpr float kFiresLit = 18.5F;
constexpr float kFiresOut = 6.5F;

struct Moment {
  float hour;
  Lighting lighting;
};

Lighting ShiningToward(Lighting lighting, Vec3 direction) {
  lighting.sunDirection = Normalized(direction);
  return lighting;
}

}  // namespace

Lighting LightingAt(float hour) {
  static const Moment kDay[] = {
      {0, Lighting::Night()},
      {4.5F, Lighting::Night()},
      {6.5F, ShiningToward(Lighting::Dusk(), {-0.9F, -0.3F, 0.25F})},
      {8.5F, Lighting::Day()},
      {13, ShiningToward(Lighting::Day(), {0.05F, -0.85F, 0.52F})},
      {16.5F, ShiningToward(Lighting::Day(), {0.65F, -0.6F, 0.42F})},
      {18.7F, Lighting::Dusk()},
      {20.5F, Lighting::Night()},
      {24, Lighting::Night()},
  };
  hour = std::clamp(hour, 0.0F, 24.0F);
  // Starting at the second entry keeps next[-1] inside the table, and the clamp above ends the
  // search at 24 at the latest. Hour 17.6 lies halfway from 16.5 to 18.7, so those two mix evenly.
  const Moment* next = kDay + 1;
  while (next->hour < hour) ++next;
  const Moment& last = next[-1];
  return Mix(last.lighting, next->lighting, (hour - last.hour) / (next->hour - last.hour));
}

// The lit span wraps past midnight, hence the "or": 23 and 3 both burn, 12 does not.
bool FiresBurnAt(float hour) { return hour >= kFiresLit || hour < kFiresOut; }

}  // namespace lanista::art
