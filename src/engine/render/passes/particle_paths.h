#pragma once

#include <functional>

#include "engine/render/particle_emitter.h"

namespace lanista::passes {

struct View;

struct Particle {
  Vec3 position;
  // Half its width and height.
  Vec2 size;
  Color color;
  // From 0, lit like a solid thing, to 1, pure added light.
  float glow;
  float sharpness;
};

// Works out where an emitter's particles are at this moment, if the view can see them.
void TraceParticles(const ParticleEmitter& emitter, const View& view,
                    const std::function<void(const Particle&)>& visit);

}  // namespace lanista::passes
