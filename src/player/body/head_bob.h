#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace lanista {

struct HeadBobData {
  // One cycle each, from 0 to 1.
  Curve xCurve;
  Curve yCurve;
  float xAmplitude = 0;
  float yAmplitude = 0;
  float xFrequency = 0;
  float yFrequency = 0;
  float runAmplitudeMultiplier = 1;
  float runFrequencyMultiplier = 1;
};

// How far the head swings from its rest as the player walks.
class HeadBob {
 public:
  // The direction's factor makes the swing smaller, not slower.
  void ScrollHeadBob(const HeadBobData& data, bool running, float directionFactor, float seconds);
  void ResetHeadBob() { *this = {}; }
  Vec3 FinalOffset() const { return m_finalOffset; }

 private:
  Vec2 m_scroll{0};
  Vec3 m_finalOffset{0};
};

}  // namespace lanista
