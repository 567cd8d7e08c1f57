#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lanista {

class World;

// A scene's sun, sky and air. It starts as a clear morning.
//   LightingOf(world) = Mix(Lighting::Dusk(), Lighting::Night(), 0.4F);
struct Lighting {
  static Lighting Day() { return {}; }
  static Lighting Dusk();
  static Lighting Night();

  // The way the light travels. At night it is the moon's.
  Vec3 sunDirection{-0.55F, -0.68F, 0.48F};
  Color sunColor = Rgb(0xFFEEC2);
  float sunStrength = 0.95F;
  // What faces in the shade receive from above and from below.
  Color skyAmbient = Rgb(0xAEB6E2);
  Color groundAmbient = Rgb(0xBCA696);

  Color zenith = Rgb(0x3F86D4);
  // Also the colour of the haze.
  Color horizon = Rgb(0xCFE2EA);
  Color cloudColor = Rgb(0xFFFAF0);
  // Where haze hides half of a thing, in metres.
  float hazeDistance = 460;
  // These run from 0 to 1.
  float stars = 0;
  float clouds = 1;
  // Scales point lights in the open, since a fire hardly shows in sunshine.
  float lampStrength = 0.3F;
};

Lighting Mix(const Lighting& from, const Lighting& to, float t);
Lighting& LightingOf(World& world);

}  // namespace lanista
