#pragma once

#include "art/sound/synth/signal.h"
#include "art/sound/synth/voice.h"
#include "engine/core/random.h"

namespace lanista::art {

enum class Material : uint8_t { kWood, kStone, kSkin, kIron, kCoin, kBell };

// A clip being made, layer on layer. Each layer starts `at` so many seconds and peaks at `gain`.
// On a loop, what runs past the end comes in again at the start, so there is no seam.
class Track {
 public:
  Track(float seconds, bool loops, uint64_t seed);

  float Seconds() const { return float(samples_.size()) / kSampleRate; }
  float Between(float low, float high) { return rng_.Range(low, high); }
  template <class List>
  decltype(auto) Pick(const List& list) {
    return rng_.Pick(list);
  }

  // Things.
  void Strike(float at, float gain, Material material, float hz, float ringSeconds);
  void Thud(float at, float gain, float hz, float seconds);
  void Tone(float at, float gain, float seconds, const Contour& hz, float crest = 0.03F);
  void Noise(float at, float gain, float seconds, const Contour& hz, float q, float crest = 0.03F);
  // A scatter of tiny ticks that thins out: gravel, cloth, splinters.
  void Grit(float at, float gain, float seconds, float hz, int ticks);
  void Bubble(float at, float gain, float hz);
  // A hinge sticking and slipping `rate` times a second, in a body that rings at `hz`.
  void Creak(float at, float gain, float seconds, const Contour& rate, float hz);
  // Even noise from end to end of a loop.
  void Bed(float gain, float hz, float q);

  // Instruments and throats.
  void Pluck(float at, float gain, float hz, float seconds);
  void Pipe(float at, float gain, float hz, float seconds);
  void Horn(float at, float gain, float hz, float seconds);
  void Say(float at, float gain, const Utterance& utterance);

  // These work on all that has been laid so far.
  void Muffle(float hz);
  void Reverberate(float seconds, float wet);

  Samples Finish(float peak);

 private:
  float White() { return rng_.Range(-1, 1); }
  void Lay(float at, float gain, Samples layer);
  // Replaces each sample by `effect(sample)`. A loop is first run through once, to warm the effect up.
  template <class Effect>
  void Apply(Effect effect) {
    if (loops_) {
      for (const float sample : samples_) effect(sample);
    }
    for (float& sample : samples_) sample = effect(sample);
  }

  Samples samples_;
  bool loops_;
  Rng rng_;
};

}  // namespace lanista::art
