/*
 * Holds the arithmetic under the synthesiser: curves over a sound's progress, a saw wave, filter
 * tuning and the finishing of sample buffers.
 */
#include "art/sound/synth/signal.h"

#include <algorithm>

namespace lanista::art {

float Contour::At(float progress) const {
  // With four points, progress 0.5 gives place 1.5, halfway between the second and third. At
  // progress 1 there is no next point, hence the `min`.
  const float place = Clamp01(progress) * float(points_.size() - 1);
  const auto before = size_t(place);
  return Lerp(points_[before], points_[std::min(before + 1, points_.size() - 1)], place - float(before));
}

float Envelope(float progress, float crest) {
  if (progress < crest) return SmoothStep(progress / crest);
  const float left = (1 - progress) / (1 - crest);
  return crest < 0.2F ? left * left * left : SmoothStep(left);
}

float Oscillator::Saw(float hz) {
  const float phase = Advance(hz);
  const float step = hz / kSampleRate;
  // Within one sample of the jump, a parabola on either side bends the edge.
  const float sinceEdge = std::max(0.0F, 1 - phase / step);
  const float untilEdge = std::max(0.0F, 1 - (1 - phase) / step);
  return 2 * phase - 1 + sinceEdge * sinceEdge - untilEdge * untilEdge;
}

void Filter::Tune(float hz, float q) {
  // The cap keeps the tangent away from its pole at half the sample rate.
  gain_ = std::tan(kPi * std::min(hz / kSampleRate, 0.45F));
  damping_ = 1 / q;
  scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

void Normalise(Samples& samples, float peak) {
  // The tiny floor avoids dividing by zero on silence.
  float loudest = 1e-9F;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
}

void FadeEnds(Samples& samples, float inSeconds, float outSeconds) {
  const size_t in = std::min(SampleCount(inSeconds), samples.size());
  const size_t out = std::min(SampleCount(outSeconds), samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= SmoothStep(float(i) / float(in));
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= SmoothStep(float(i) / float(out));
}

}  // namespace lanista::art
