/*
 * Keeps each burst as a time, place and unit direction, dropping the oldest of eight to fit a
 * ninth.
 */
#include "engine/render/particle_emitter.h"

namespace lanista {

void ParticleEmitter::Burst(Vec3 position, Vec3 direction) {
  constexpr size_t kMostShots = 8;
  if (shots_.size() == kMostShots) shots_.erase(shots_.begin());
  shots_.push_back({GetWorld().Time(), position, Normalized(direction)});
}

void ParticleEmitter::OnEnabled() {
  Rendered::OnEnabled();
  if (burstsWhenShown) Burst();
}

}  // namespace lanista
