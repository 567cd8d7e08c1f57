#include "engine/render/passes/light_setup.h"

#include "engine/core/curve.h"
#include "engine/render/point_light.h"

namespace lanista::passes {
namespace {

constexpr float kLampBrightness = 2.0F;
// No lamp farther away than this is lit, in its own ranges.
constexpr float kLampSight = 7;
// Where the people one looks at stand. A lamp near them counts as near, so that with few lamps to spend the
// faces in view are lit before the walls behind the player.
constexpr float kFocusDistance = 5;

struct Lamp {
  const PointLight* light;
  // In ranges, so that a great fire outranks a nearer candle.
  float distance;
};

std::vector<Lamp> LampsInSight(World& world, const View& view, float sight) {
  std::vector<Lamp> lamps;
  const Vec3 focus = view.eye + view.rotation * kForward * kFocusDistance;
  for (const PointLight* light : world.GetSystem<RenderScene>().Live<PointLight>()) {
    const Vec3 position = light->Owner().Position();
    const float distance = std::min(Distance(position, view.eye), Distance(position, focus)) / light->range;
    if (distance < sight && view.Sees({position, Vec3(light->range * 0.7F)})) {
      lamps.push_back({light, distance});
    }
  }
  std::ranges::sort(lamps, {}, &Lamp::distance);
  return lamps;
}

}  // namespace

// Wrapped once in a long while, before a float grows too coarse for ripples.
float ShaderTime(const World& world) { return float(std::fmod(world.Time(), 3000)); }

gl::FrameUniforms DescribeFrame(World& world, const View& view) {
  const Lighting& lighting = LightingOf(world);
  const Vec3 toSun = lighting.sunDirection == Vec3(0) ? kUp : Normalized(-lighting.sunDirection);
  const float risen = SmoothStep(toSun.y * 10);
  return {.viewProjection = view.viewProjection,
          .eye = view.eye,
          .time = ShaderTime(world),
          .toSun = toSun,
          .hazeDistance = lighting.hazeDistance,
          .sunLight = Linear(lighting.sunColor) * lighting.sunStrength * risen,
          .skyLight = Linear(lighting.skyAmbient),
          .groundLight = Linear(lighting.groundAmbient),
          .zenith = Channels(lighting.zenith),
          .stars = lighting.stars,
          .horizon = Channels(lighting.horizon),
          .clouds = lighting.clouds,
          .cloudColor = Channels(lighting.cloudColor),
          .lampStrength = lighting.lampStrength};
}

uint32_t ChooseLamps(World& world, const View& view, gl::FrameUniforms& uniforms) {
  const float sight = kLampSight * std::clamp(uniforms.lampStrength, 0.3F, 1.0F);
  const std::vector<Lamp> lamps = LampsInSight(world, view, sight);
  const size_t count = std::min(lamps.size(), size_t(view.quality.lamps));
  // Each fades as it nears the first one left out, so they trade places without a pop.
  const float cutoff = count < lamps.size() ? lamps[count].distance : sight;
  for (size_t i = 0; i < count; ++i) {
    const PointLight& light = *lamps[i].light;
    const float fade = Clamp01((cutoff - lamps[i].distance) / (cutoff * 0.2F + 0.01F));
    const float waver = 1 + light.flicker * (Noise(uniforms.time * 7, float(light.Seed()) * 3.7F) * 2 - 1);
    uniforms.lampPlaces[i] = {light.Owner().Position() - view.eye, 1 / (light.range * light.range)};
    uniforms.lampLights[i] = {Linear(light.color) * kLampBrightness * light.intensity * fade * waver, 0};
  }
  if (count == 0) return 0;
  return (count <= 4 ? gl::kFewLamps : gl::kManyLamps) |
         (view.quality.farLampsAtCorners ? uint32_t(gl::kOnePixelLamp) : 0);
}

}  // namespace lanista::passes
