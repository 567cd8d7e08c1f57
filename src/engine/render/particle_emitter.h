#pragma once

#include <vector>

#include "engine/render/render_scene.h"

namespace lanista {

enum class Particles : uint8_t { kFire, kSmoke, kBlood, kSplash, kDust, kSparks };

// Throws particles upward from its object. Their paths are worked out from the time as they are drawn, so
// an emitter out of sight costs nothing.
//   torch.Add<ParticleEmitter>(Particles::kFire);
//   chest.Add<ParticleEmitter>(Particles::kBlood, ParticleEmitter::kBursts).Burst();
class ParticleEmitter : public Rendered<ParticleEmitter> {
 public:
  enum Mode : uint8_t { kLoop, kBursts };
  struct Shot {
    double time;
    Vec3 position;
    Vec3 direction;
  };

  explicit ParticleEmitter(Particles kind, Mode mode = kLoop, float scale = 1)
      : kind(kind), mode(mode), scale(scale) {}

  void Burst() { Burst(Owner().Position()); }
  void Burst(Vec3 position, Vec3 direction = kUp);
  // The latest few.
  const std::vector<Shot>& Shots() const { return shots_; }

  Particles kind;
  Mode mode;
  // At 1 a fire is a torch's, about 0.4 m tall.
  float scale;
  Color tint = kWhite;
  // For an effect that is played by showing its object.
  bool burstsWhenShown = false;

  void OnEnabled() override;

 private:
  std::vector<Shot> shots_;
};

}  // namespace lanista
