#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace lanista::art {

using Samples = std::vector<float>;

constexpr float kSampleRate = AudioClip::kSampleRate;
constexpr float kTurn = 2 * kPi;

constexpr size_t SampleCount(float seconds) { return size_t(seconds * kSampleRate); }
// The pitch so many semitones from the A at 440 Hz.
inline float Note(float semitones) { return 440 * std::exp2(semitones / 12); }

// A value that passes through evenly spaced points in the course of a sound.
class Contour {
 public:
  Contour(float steady) : points_{steady} {}
  Contour(std::initializer_list<float> points) : points_(points) {}
  explicit Contour(std::vector<float> points) : points_(std::move(points)) {}

  float At(float progress) const;

 private:
  std::vector<float> points_;
};

// Rises to 1 at `crest` and is back to nothing at the end. An early crest falls away like a blow.
float Envelope(float progress, float crest);

class Oscillator {
 public:
  // The phase, from 0 to 1, one sample on.
  float Advance(float hz) {
    phase_ += hz / kSampleRate;
    if (phase_ >= 1) phase_ -= 1;
    return phase_;
  }
  float Sine(float hz) { return std::sin(kTurn * Advance(hz)); }
  // With its edge rounded off, which keeps it from aliasing.
  float Saw(float hz);

 private:
  float phase_ = 0;
};

// A state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  Filter() = default;
  Filter(float hz, float q) { Tune(hz, q); }

  void Tune(float hz, float q);
  float BandPass(float input) {
    Step(input);
    return band_ * damping_;
  }
  float LowPass(float input) {
    Step(input);
    return low_;
  }

 private:
  void Step(float input) {
    band_ = scale_ * (bandState_ + gain_ * (input - lowState_));
    low_ = lowState_ + gain_ * band_;
    bandState_ = 2 * band_ - bandState_;
    lowState_ = 2 * low_ - lowState_;
  }

  float gain_ = 0, damping_ = 1, scale_ = 1;
  float band_ = 0, low_ = 0, bandState_ = 0, lowState_ = 0;
};

// Swept filters are tuned anew once in so many samples.
constexpr size_t kRetuneInterval = 16;

// Calls `next(index, progress)` for each sample.
template <class Next>
Samples Generate(float seconds, Next next) {
  Samples samples(SampleCount(seconds));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = next(i, float(i) / float(samples.size()));
  return samples;
}

void Normalise(Samples& samples, float peak);
void FadeEnds(Samples& samples, float inSeconds, float outSeconds);

}  // namespace lanista::art
