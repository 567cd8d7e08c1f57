/*
 * Turns time spent walking into an offset for the head, by scrolling through two curves.
 */
#include "player/body/head_bob.h"

namespace lanista {

void HeadBob::ScrollHeadBob(const HeadBobData& data, bool running, float directionFactor, float seconds) {
  const float pace = running ? data.runFrequencyMultiplier : 1;
  const float swing = (running ? data.runAmplitudeMultiplier : 1) * directionFactor;
  // The fraction keeps the phase within one cycle: 0.9 plus a step of 0.2 gives 0.1.
  m_scroll = glm::fract(m_scroll + Vec2(data.xFrequency, data.yFrequency) * pace * seconds);
  m_finalOffset = swing * Vec3(data.xCurve.Evaluate(m_scroll.x) * data.xAmplitude,
                               data.yCurve.Evaluate(m_scroll.y) * data.yAmplitude, 0);
}

}  // namespace lanista
