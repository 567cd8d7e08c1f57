/*
 * Supplies the dusk and night presets, blends two lightings, and gives access to the one kept in a
 * world's RenderScene. Fields that a preset leaves out take the defaults in the struct, which are
 * those of Day.
 */
#include "engine/render/lighting.h"

#include "engine/render/render_scene.h"

namespace lanista {

Lighting Lighting::Dusk() {
  // The light falls 0.27 for about 0.96 across, so the sun stands some 16 degrees up.
  return {.sunDirection = {0.88F, -0.27F, 0.38F},
          .sunColor = Rgb(0xFFB070),
          .sunStrength = 1.15F,
          .skyAmbient = Rgb(0x958EC2),
          .groundAmbient = Rgb(0x987C78),
          .zenith = Rgb(0x41579E),
          .horizon = Rgb(0xF2B48A),
          .cloudColor = Rgb(0xFFC9A8),
          .hazeDistance = 280,
          .lampStrength = 0.7F};
}

// As dark as a deep blue, but grey enough, and warm enough from below, that skin still reads as skin.
Lighting Lighting::Night() {
  return {.sunDirection = {0.42F, -0.62F, 0.66F},
          .sunColor = Rgb(0x9DB8FF),
          .sunStrength = 0.24F,
          .skyAmbient = Rgb(0x545E8C),
          .groundAmbient = Rgb(0x45405A),
          .zenith = Rgb(0x080F2C),
          .horizon = Rgb(0x24345F),
          .cloudColor = Rgb(0x36446F),
          .hazeDistance = 220,
          .stars = 1,
          .lampStrength = 1};
}

// A t outside 0 to 1 is clamped. From dusk to night at 0.4, hazeDistance is 280 - 60 * 0.4 = 256
// and lampStrength is 0.82. A field added to Lighting must be added here as well, or the result
// holds its default.
Lighting Mix(const Lighting& from, const Lighting& to, float t) {
  t = Clamp01(t);
  return {.sunDirection = Lerp(from.sunDirection, to.sunDirection, t),
          .sunColor = Mix(from.sunColor, to.sunColor, t),
          .sunStrength = Lerp(from.sunStrength, to.sunStrength, t),
          .skyAmbient = Mix(from.skyAmbient, to.skyAmbient, t),
          .groundAmbient = Mix(from.groundAmbient, to.groundAmbient, t),
          .zenith = Mix(from.zenith, to.zenith, t),
          .horizon = Mix(from.horizon, to.horizon, t),
          .cloudColor = Mix(from.cloudColor, to.cloudColor, t),
          .hazeDistance = Lerp(from.hazeDistance, to.hazeDistance, t),
          .stars = Lerp(from.stars, to.stars, t),
          .clouds = Lerp(from.clouds, to.clouds, t),
          .lampStrength = Lerp(from.lampStrength, to.lampStrength, t)};
}

// This is a reference, so assigning to it changes the scene's own lighting.
Lighting& LightingOf(World& world) { return world.GetSystem<RenderScene>().lighting; }

}  // namespace lanista
