#pragma once

#include "art/motion/kit/stance.h"
#include "engine/animation/animator_graph.h"

namespace lanista::art {

// kFlow passes smoothly through a key and rests only where the motion turns round. kStrike arrives at speed.
enum class Ease : uint8_t { kFlow, kStrike };

struct Keyframe {
  float time;
  Stance stance;
  Ease ease = Ease::kFlow;
  // An animation event that falls on this key.
  const char* event = nullptr;
};

// Changes the stance of a moment before it is solved.
using Adjust = std::function<void(Stance& stance, float time, const Cues& cues)>;

// The first key is at time 0. A foot that moves from key to key along the ground is lifted into a step.
AnimationClip Once(std::vector<Keyframe> keys, Adjust adjust = nullptr);
// Comes back to the first key at `length`, and breathes meanwhile.
AnimationClip Loop(float length, std::vector<Keyframe> keys);

}  // namespace lanista::art
