#include <array>
#include <complex>

#include "art/sound/synth/track.h"

namespace lanista::art {
namespace {

// How a material rings: its overtones as multiples of the lowest, how much sooner the high ones die, and
// how much of the contact itself is heard.
struct Modes {
  std::array<float, 7> ratios;
  float damping;
  float contact;
};

constexpr Modes kModes[] = {
    {{1, 1.58F, 2.31F, 3.17F, 4.4F, 5.9F, 8.1F}, 0.7F, 0.5F},      // wood
    {{1, 1.37F, 1.93F, 2.51F, 3.3F, 4.1F, 5.2F}, 0.4F, 1.2F},      // stone
    {{1, 1.59F, 2.14F, 2.3F, 2.65F, 2.92F, 3.5F}, 1.3F, 0.15F},    // skin
    {{1, 1.52F, 2.76F, 2.79F, 4.07F, 5.4F, 8.93F}, 0.35F, 0.5F},   // iron
    {{1, 1.012F, 1.73F, 2.33F, 2.36F, 3.91F, 4.11F}, 0.3F, 0.2F},  // coin
    {{1, 1.003F, 2, 2.004F, 3.01F, 4.16F, 5.43F}, 1.1F, 0.04F},    // bell
};

}  // namespace

void Track::Strike(float at, float gain, Material material, float hz, float ringSeconds) {
  const Modes& modes = kModes[size_t(material)];
  Samples ring(SampleCount(ringSeconds));
  for (const float ratio : modes.ratios) {
    if (hz * ratio > 0.45F * kSampleRate) break;
    const float life = ringSeconds / std::pow(ratio, modes.damping);
    // A point spiralling in to the origin traces a dying sine.
    const std::complex<float> step =
        std::polar(std::exp(-6 / (life * kSampleRate)), kTurn * hz * ratio / kSampleRate);
    std::complex<float> point = Between(0.6F, 1) / std::pow(ratio, modes.damping);
    for (float& sample : ring) {
      sample += point.imag();
      point *= step;
    }
  }
  Lay(at, gain, std::move(ring));
  Noise(at, gain * modes.contact, 0.02F, std::min(hz * 5, 6000.0F), 0.7F);
}

void Track::Thud(float at, float gain, float hz, float seconds) {
  Tone(at, gain, seconds, {hz * 1.9F, hz, hz * 0.8F, hz * 0.7F, hz * 0.6F}, 0.02F);
  // Small loudspeakers have no bass: this is what they play of it.
  Noise(at, gain * 0.55F, seconds * 0.6F, {hz * 6, hz * 2}, 1);
}

void Track::Tone(float at, float gain, float seconds, const Contour& hz, float crest) {
  Oscillator wave;
  Lay(at, gain, Generate(seconds, [&](size_t, float t) { return wave.Sine(hz.At(t)) * Envelope(t, crest); }));
}

void Track::Noise(float at, float gain, float seconds, const Contour& hz, float q, float crest) {
  Filter band;
  Filter top;
  Lay(at, gain, Generate(seconds, [&](size_t i, float t) {
        if (i % kRetuneInterval == 0) {
          band.Tune(hz.At(t), q);
          top.Tune(hz.At(t) * 3, 0.6F);
        }
        return top.LowPass(band.BandPass(White())) * Envelope(t, crest);
      }));
}

void Track::Grit(float at, float gain, float seconds, float hz, int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    const float when = Between(0, 1) * Between(0.3F, 1);
    Noise(at + when * seconds, gain * Between(0.2F, 1) * (1 - when), Between(0.004F, 0.016F),
          hz * Between(0.5F, 1.6F), 1.5F);
  }
}

void Track::Bubble(float at, float gain, float hz) {
  Tone(at, gain, 0.025F + 22 / hz, {hz, hz * 1.25F, hz * 1.9F}, 0.08F);
}

void Track::Creak(float at, float gain, float seconds, const Contour& rate, float hz) {
  std::array body{Filter(hz, 14), Filter(hz * 1.71F, 18), Filter(hz * 2.63F, 20), Filter(hz * 4.2F, 16)};
  float strain = 0;
  Lay(at, gain, Generate(seconds, [&](size_t, float t) {
        strain += rate.At(t) / kSampleRate;
        float slip = 0;
        if (strain >= 1) {
          slip = Between(0.5F, 1) * std::sqrt(Envelope(t, 0.4F));
          strain = Between(-0.05F, 0.05F);
        }
        float sample = 0;
        for (Filter& mode : body) sample += mode.BandPass(slip);
        return sample;
      }));
}

void Track::Bed(float gain, float hz, float q) {
  // Overlapping by half, sine-shaped swells of noise add up to a constant power.
  const float swell = Seconds() / 2;
  for (int i = 0; i < 4; ++i) {
    Filter band(hz, q);
    Filter top(hz * 3, 0.6F);
    Lay(float(i) * swell / 2, gain, Generate(swell, [&](size_t, float t) {
          return top.LowPass(band.BandPass(White())) * std::sin(kPi * t);
        }));
  }
}

}  // namespace lanista::art
