/*
 * Works out an emitter's particles from the clock and a seed alone, keeping nothing between
 * frames. The emitter's kind picks a row of constants, the view decides how many particles are
 * worth tracing, and each is computed in closed form and handed to the visitor. Shots are timed
 * from the moment they were fired, while a looping emitter has its particles reborn over and over.
 */
#include "engine/render/passes/particle_paths.h"

#include "engine/core/random.h"
#include "engine/render/passes/view.h"

namespace lanista::passes {
namespace {

struct Recipe {
  int count;
  float seconds;
  // How far from the emitter a particle may start, and how fast it leaves along its direction and across it.
  float scatter;
  float speed;
  float spread;
  // Acceleration along kUp, negative to fall: -9 over 0.6 seconds takes a particle 9 * 0.36 / 2 =
  // 1.62 down, before the emitter's scale.
  float lift;
  float firstSize;
  float lastSize;
  float stretch;
  Color firstColor;
  Color lastColor;
  float glow;
  float sharpness;
};

// clang-format off
// In the order of Particles.
constexpr Recipe kRecipes[] = {
  {16, 0.6F, 0.05F, 0.45F, 0.06F,  1.1F,  0.105F, 0.015F, 1.5F, {255, 186, 60, 240},  {225, 50, 12, 220},   0.25F, 4},
  {10, 3.2F, 0.08F, 0.55F, 0.12F,  0.05F, 0.14F,  0.6F,   1,    {112, 106, 104, 120}, {190, 188, 192, 0},   0,     2.2F},
  {22, 0.6F, 0.05F, 1.5F,  1.3F,  -9,     0.04F,  0.015F, 1.2F, {168, 18, 18, 255},   {110, 10, 12, 230},   0,     8},
  {22, 0.7F, 0.1F,  2.8F,  0.8F,  -9,     0.06F,  0.025F, 1.3F, {240, 250, 255, 230}, {170, 215, 235, 90},  0,     6},
  {10, 1.1F, 0.15F, 0.4F,  0.9F,  -0.2F,  0.14F,  0.45F,  0.9F, {176, 150, 112, 170}, {214, 196, 164, 0},   0,     2},
  {16, 0.5F, 0.02F, 1.8F,  2,     -7,     0.03F,  0.012F, 1.4F, {255, 244, 190, 255}, {255, 120, 30, 220},  0.6F,  5},
};
// clang-format on

Vec3 InBall(Rng& random) {
  // Braces fix the order of the three draws, so that a seed gives the same direction in every
  // frame.
  const Vec3 direction{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
  return Normalized(direction) * std::sqrt(random.Value());
}

// The seed decides everything about a particle, so none has to be remembered from frame to frame.
Particle Trace(const Recipe& recipe, const ParticleEmitter::Shot& shot, float scale, uint64_t seed,
               float life) {
  Rng random(seed * 0x9E3779B97F4A7C15ULL);
  const float age = life * recipe.seconds;
  const Vec3 start = InBall(random) * recipe.scatter;
  const float speed = recipe.speed * random.Range(0.55F, 1.15F);
  const Vec3 velocity = shot.direction * speed + InBall(random) * recipe.spread;
  const Vec3 offset = start + velocity * age + kUp * (recipe.lift * age * age / 2);
  // It starts at 40% of its size and is full after a tenth of its life, as 0.4 + 0.1 * 6 = 1.
  const float size = Lerp(recipe.firstSize, recipe.lastSize, life) * random.Range(0.75F, 1.2F) *
                     std::min(0.4F + life * 6, 1.0F);
  return {shot.position + offset * scale, Vec2(1, recipe.stretch) * size * scale,
          Mix(recipe.firstColor, recipe.lastColor, life), recipe.glow, recipe.sharpness};
}

// Fewer are traced far away, and none out of sight.
int CountFor(const Recipe& recipe, Vec3 position, float scale, const View& view) {
  const CullBox reach{position,
                      Vec3((recipe.speed + recipe.spread) * recipe.seconds + recipe.lastSize) * scale};
  if (!view.Sees(reach)) return 0;
  const float nearness = view.quality.farFrom * scale / (Distance(position, view.eye) + 1);
  if (nearness < 0.3F) return 0;
  // For a count of 16 and a share of 0.5, nearness 0.8 gives 6; nearness 0.4 gives a factor of
  // 0.2, raised to 0.3, and so 4.
  return int(float(recipe.count) * std::max(view.quality.particleShare * std::min(nearness, 1.0F), 0.3F));
}

}  // namespace

void TraceParticles(const ParticleEmitter& emitter, const View& view,
                    const std::function<void(const Particle&)>& visit) {
  const Recipe& recipe = kRecipes[size_t(emitter.kind)];
  const double now = emitter.GetWorld().Time();
  for (const ParticleEmitter::Shot& shot : emitter.Shots()) {
    const float life = float(now - shot.time) / recipe.seconds;
    const int count = life < 1 ? CountFor(recipe, shot.position, emitter.scale, view) : 0;
    for (int i = 0; i < count; ++i)
      visit(Trace(recipe, shot, emitter.scale, uint64_t(shot.time * 6000) + i, life));
  }
  if (emitter.mode != ParticleEmitter::kLoop) return;

  // Measured from where the owner is now, so particles already in the air move along with it.
  const ParticleEmitter::Shot source{0, emitter.Owner().Position(), kUp};
  const int count = CountFor(recipe, source.position, emitter.scale, view);
  for (int i = 0; i < count; ++i) {
    // Steps of the golden ratio spread any number of particles evenly over a lifetime.
    const double lives = now / recipe.seconds + 0.618034 * i + emitter.Seed() * 0.137;
    // The whole part of `lives` counts rebirths, so each life gets another seed, and the fraction
    // is the age: 7.25 is a quarter through life 7. The factor 64 keeps lives apart while i stays
    // below it.
    const uint64_t seed = (uint64_t(lives) * 64 + i) * 1021 + emitter.Seed();
    visit(Trace(recipe, source, emitter.scale, seed, float(lives - std::floor(lives))));
  }
}

}  // namespace lanista::passes
