/*
 * Mixes layers into one buffer, treats the mix and hands it over. Lay adds each layer, the effects
 * then run over the sum, and Finish comes last because it moves the samples out.
 */
#include "art/sound/synth/track.h"

#include <array>

namespace lanista::art {
namespace {

// A delay line that feeds back on itself.
class Echo {
 public:
  explicit Echo(size_t length) : line_(length) {}

  // Loses 60 dB in `seconds`, the treble sooner.
  void SetDecay(float seconds) { feedback_ = std::pow(0.001F, float(line_.size()) / kSampleRate / seconds); }

  // What returns has been round the line once and is smoothed on the way, so each pass is duller.
  float Comb(float input) {
    dulled_ += 0.6F * (line_[head_] - dulled_);
    return Exchange(input + dulled_ * feedback_);
  }
  // Smears the echoes in time while leaving the balance of frequencies alone.
  float AllPass(float input) {
    const float fed = input + 0.5F * line_[head_];
    return Exchange(fed) - 0.5F * fed;
  }

 private:
  float Exchange(float sample) {
    std::swap(sample, line_[head_]);
    if (++head_ == line_.size()) head_ = 0;
    return sample;
  }

  Samples line_;
  size_t head_ = 0;
  float feedback_ = 0;
  float dulled_ = 0;
};

}  // namespace

Track::Track(float seconds, bool loops, uint64_t seed)
    : samples_(SampleCount(seconds)), loops_(loops), rng_(seed) {}

void Track::Lay(float at, float gain, Samples layer) {
  // Fading comes first, so the peak is measured on what will be heard.
  FadeEnds(layer, 0.0003F, 0.002F);
  Normalise(layer, gain);
  size_t place = SampleCount(at);
  for (const float sample : layer) {
    if (place >= samples_.size()) {
      if (!loops_) return;
      place %= samples_.size();
    }
    samples_[place++] += sample;
  }
}

void Track::Muffle(float hz) {
  Apply([filter = Filter(hz, 0.7F)](float sample) mutable { return filter.LowPass(sample); });
}

void Track::Reverberate(float seconds, float wet) {
  // The lengths are all prime, so the echoes seldom coincide.
  std::array combs{Echo(809), Echo(877), Echo(937), Echo(1049), Echo(1151), Echo(1249)};
  std::array diffusers{Echo(401), Echo(167), Echo(59)};
  for (Echo& comb : combs) comb.SetDecay(seconds);
  Apply([&](float dry) {
    float tail = 0;
    for (Echo& comb : combs) tail += comb.Comb(dry);
    for (Echo& diffuser : diffusers) tail = diffuser.AllPass(tail);
    return dry + tail * wet / float(combs.size());
  });
}

Samples Track::Finish(float peak) {
  // Takes out what lies below about 22 Hz, which would use up headroom unheard.
  Apply([rumble = Filter(22, 0.5F), second = Filter(22, 0.5F)](float sample) mutable {
    sample -= rumble.LowPass(sample);
    return sample - second.LowPass(sample);
  });
  // A loop is left alone, since a fade would put a dip at its seam. Normalising follows because
  // filter and fade both shift the peak.
  if (!loops_) FadeEnds(samples_, 0.0003F, Seconds() / 8);
  Normalise(samples_, peak);
  return std::move(samples_);
}

}  // namespace lanista::art
