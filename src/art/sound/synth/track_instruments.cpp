/*
 * Synthesises a plucked string, a pipe and a horn, and passes utterances on to Voice. Each
 * instrument builds its own buffer and gives it to Lay, which sets the final peak, so only the
 * proportions within a layer matter here.
 */
#include <complex>

#include "art/sound/synth/track.h"

namespace lanista::art {
namespace {

// 0 to 1: a blown note's start, hold and release.
float Blown(float elapsed, float seconds, float attack) {
  // The release takes the last 0.12 seconds, or half of a note shorter than 0.24.
  return SmoothStep(elapsed / attack) * SmoothStep((seconds - elapsed) / std::min(0.12F, seconds / 2));
}

}  // namespace

// A gut string plucked a fifth of the way along: the high harmonics are weak and die first.
void Track::Pluck(float at, float gain, float hz, float seconds) {
  Samples ring(SampleCount(seconds));
  for (float harmonic = 1; harmonic <= 12 && hz * harmonic < 7000; ++harmonic) {
    const float decay = (3.5F + 1.8F * harmonic) / (seconds * kSampleRate);
    const std::complex<float> step = std::polar(std::exp(-decay), kTurn * hz * harmonic / kSampleRate);
    // Starting on the real axis, the imaginary part begins at zero without a click. The pluck
    // point nearly silences the fifth harmonic, whose sine is about -0.16.
    std::complex<float> point = std::sin(harmonic * kPi * 0.21F) / std::pow(harmonic, 1.4F);
    for (float& sample : ring) {
      sample += point.imag();
      point *= step;
    }
  }
  FadeEnds(ring, 0.002F, seconds / 4);
  Lay(at, gain, std::move(ring));
}

void Track::Pipe(float at, float gain, float hz, float seconds) {
  Oscillator wave;
  Filter breath(hz * 2, 3);
  Lay(at, gain, Generate(seconds, [&](size_t, float t) {
        const float elapsed = t * seconds;
        // Vibrato sets in after 0.15 seconds and is full at 0.65.
        const float vibrato = std::sin(kTurn * 5.2F * elapsed) * SmoothStep(elapsed * 2 - 0.3F);
        // For the first 0.07 seconds the pitch slides up from 1.5% flat, under extra breath noise.
        const float onset = 1 - SmoothStep(elapsed / 0.07F);
        const float angle = kTurn * wave.Advance(hz * (1 + 0.006F * vibrato - 0.015F * onset));
        const float tone = std::sin(angle) + 0.22F * std::sin(2 * angle) + 0.12F * std::sin(3 * angle);
        return (tone * (1 + 0.1F * vibrato) + breath.BandPass(White()) * (0.25F + onset)) *
               Blown(elapsed, seconds, 0.04F);
      }));
}

// Brass brightens as it grows louder.
void Track::Horn(float at, float gain, float hz, float seconds) {
  Oscillator lips;
  Oscillator second;
  Filter bell;
  Lay(at, gain, Generate(seconds, [&](size_t i, float t) {
        const float level = Blown(t * seconds, seconds, 0.05F);
        // At full level the cutoff is up to 5.5 times the pitch, and at silence just the pitch.
        if (i % kRetuneInterval == 0) bell.Tune(hz * (1 + 4.5F * level * (1 - 0.3F * t)), 1.1F);
        const float pitch = hz * (0.98F + 0.02F * level);
        // The second saw is 0.4% sharp, so at 250 Hz the two beat once a second.
        return bell.LowPass(lips.Saw(pitch) + 0.4F * second.Saw(pitch * 1.004F)) * level;
      }));
}

void Track::Say(float at, float gain, const Utterance& utterance) { Lay(at, gain, Voice(utterance, rng_)); }

}  // namespace lanista::art
