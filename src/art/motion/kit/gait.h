#pragma once

#include "art/motion/kit/stance.h"
#include "engine/animation/animator_graph.h"

namespace lanista::art {

// How a foot goes round, on two legs or four.
struct Stride {
  float speed;
  float period;
  // The share of the period that a foot spends on the ground, starting at phase 0.
  float planted;
  float lift;

  // How far ahead of its middle, and how high, a foot is. On the ground it goes back at exactly `speed`.
  Vec2 FootAt(float phase) const;
};

struct Gait {
  Stride stride;
  // What the body does on average.
  Stance carriage;
  float armSwing = 0;
  // Positive rises over the standing leg as a walk does, negative sinks onto it as a run does.
  float bob = 0;
  float heelLift = 30;
  // Steps whichever way the figure is moving, or else along `way`, without turning.
  bool sidesteps = false;
  Vec3 way = kForward;
};

AnimationClip GaitClip(const Gait& gait);

}  // namespace lanista::art
