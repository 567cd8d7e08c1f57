/*
 * Turns a string of letters into a voice. Folds makes the buzz, noise adds the breath, and four
 * band-pass filters shaped by MouthAt colour both. The pitch, loudness and mouth all follow the
 * same progress from 0 to 1, while the tremble sways pitch and loudness together.
 */
#include "art/sound/synth/voice.h"

#include <algorithm>
#include <array>

namespace lanista::art {
namespace {

// Openness scales the formants above the first, and a voicing of 0 leaves only breath.
struct Mouth {
  char sound;
  Vec4 formants;
  float openness = 1;
  float voicing = 1;
};

constexpr Mouth kMouths[] = {
    {'a', {760, 1180, 2500, 3400}},       {'e', {560, 1800, 2500, 3500}},
    {'i', {310, 2200, 2950, 3600}},       {'o', {520, 860, 2450, 3300}},
    {'u', {330, 760, 2300, 3300}},        {'@', {600, 1200, 2400, 3400}},
    {'r', {470, 1250, 1650, 3200}},       {'m', {240, 950, 2200, 3200}, 0.12F},
    {'h', {700, 1350, 2500, 3500}, 1, 0},
};
constexpr Vec4 kFormantQ{6, 9, 13, 14};
// Neighbours are opposed in phase, or they would cancel in the valley between them.
constexpr Vec4 kFormantGain{1, -0.9F, 0.6F, -0.35F};

// For "uou" at progress 0.25 the place is 0.5, so the first formant lies midway between 330 and
// 520, at 425 Hz.
Mouth MouthAt(std::string_view sounds, float progress) {
  const float place = progress * float(sounds.size() - 1);
  const auto find = [&](size_t index) {
    // Past the last letter, the last one is used again.
    return *std::ranges::find(kMouths, sounds[std::min(index, sounds.size() - 1)], &Mouth::sound);
  };
  const Mouth from = find(size_t(place));
  const Mouth to = find(size_t(place) + 1);
  const float t = SmoothStep(glm::fract(place));
  return {from.sound, Lerp(from.formants, to.formants, t), Lerp(from.openness, to.openness, t),
          Lerp(from.voicing, to.voicing, t)};
}

// No two beats of real vocal folds are alike, and in a rough voice every other one is weak.
class Folds {
 public:
  Folds(float rasp, Rng& rng) : rasp_(rasp), rng_(rng) {}

  float Next(float hz) {
    const float sample = wave_.Saw(hz * pitch_);
    // Changing at the crossing of zero makes no click.
    if (last_ < 0 && sample >= 0) {
      weak_ = !weak_;
      // The pull of 0.9 keeps the drift within 0.06 either way, however long the voice lasts.
      drift_ = 0.9F * drift_ + rng_.Range(-0.006F, 0.006F);
      pitch_ = 1 + drift_ + rng_.Range(-1, 1) * (0.004F + 0.07F * rasp_);
      // With a rasp of 0.5, strong beats come out at 0.75 to 1 and weak ones at 0.55 to 0.8.
      strength_ = 1 - rasp_ * (rng_.Range(0, 0.5F) + (weak_ ? 0.4F : 0));
    }
    last_ = sample;
    return sample * strength_;
  }

 private:
  float rasp_;
  Rng& rng_;
  Oscillator wave_;
  float last_ = 0, drift_ = 0, pitch_ = 1, strength_ = 1;
  bool weak_ = false;
};

}  // namespace

Samples Voice(const Utterance& utterance, Rng& rng) {
  Folds folds(utterance.rasp, rng);
  Oscillator trembling;
  std::array<Filter, 4> tract;
  Filter lips(4500 / utterance.size, 0.7F);
  Mouth mouth{};
  return Generate(utterance.seconds, [&](size_t i, float t) {
    // Index 0 passes this test, so the mouth and filters are set before their first use.
    if (i % (4 * kRetuneInterval) == 0) {
      mouth = MouthAt(utterance.sounds, t);
      for (int f = 0; f < 4; ++f) tract[f].Tune(mouth.formants[f] / utterance.size, kFormantQ[f]);
    }
    const float quaver = utterance.tremble * trembling.Sine(utterance.trembleHz);
    const float buzz = folds.Next(utterance.hz.At(t) * (1 + 0.07F * quaver)) * mouth.voicing;
    // Breath swells with the buzz, so it pulses with the voice. Voiceless sounds bring noise of
    // their own and are heard even at a breath of 0.
    const float air =
        rng.Range(-1, 1) * (utterance.breath * (0.5F + 0.4F * buzz) + 0.3F * (1 - mouth.voicing));
    // The filters run side by side on the same input, and the first formant keeps its full level
    // even when the lips are closed.
    float sample = 0;
    for (int f = 0; f < 4; ++f)
      sample += tract[f].BandPass(buzz + air) * kFormantGain[f] * (f ? mouth.openness : 1);
    return lips.LowPass(sample) * utterance.loudness.At(t) * (1 + 0.7F * quaver);
  });
}

}  // namespace lanista::art
