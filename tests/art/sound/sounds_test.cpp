/*
 * Synthesises each clip and judges the raw samples: level, peaks, offset and the joins where a
 * click would be heard. Loops are checked across the seam from the last sample to the first, other
 * clips for silence at both ends. A further test makes sure that synthesis is repeatable and that
 * takes differ.
 */
#include "art/sound/sounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

namespace lanista::art {
namespace {

float LargestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

// In decibels below full scale: the loudest twentieth of a second, which is how loud a clip strikes the ear.
double Loudness(const std::vector<float>& samples) {
  const size_t window = AudioClip::kSampleRate / 20;
  double loudest = 0;
  // Windows overlap by three quarters so that a short burst is not split between two. A mean
  // square of 0.01 gives -20 dB; a clip shorter than one window leaves 0 and so minus infinity,
  // which fails the check on loudness.
  for (size_t start = 0; start + window <= samples.size(); start += window / 4) {
    const auto from = samples.begin() + ptrdiff_t(start);
    loudest =
        std::max(loudest, std::inner_product(from, from + ptrdiff_t(window), from, 0.0) / double(window));
  }
  return 10 * std::log10(loudest);
}

TEST(SoundsTest, EveryClipIsAudibleAndNeitherClipsNorClicks) {
  const Sounds& s = GetSounds();
  // A new looping clip has to be listed here, or it is held to the rule of silent ends.
  const std::set loops{s.flute, s.snoring,  s.tavernMusic, s.tavernChatter, s.market, s.crowd,    s.fire,
                       s.sea,   s.fountain, s.birds,       s.crickets,      s.crypt,  s.menuMusic};
  std::set<std::string> names;
  for (const SoundPtr& clip : s.all) {
    SCOPED_TRACE(clip->name);
    EXPECT_TRUE(names.insert(clip->name).second);
    const std::vector<float> samples = clip->synthesise();
    const auto count = double(samples.size());
    // A wrong length ends the whole test, since the checks below divide by the count and index
    // from both ends.
    ASSERT_NEAR(count / AudioClip::kSampleRate, clip->seconds, 0.001);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95F; }));
    EXPECT_GT(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count),
              0.01);
    // A mean away from 0 would be a constant offset, which thumps when the clip starts or stops.
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / count, 0, 0.002);
    // Each is made about as loud as the rest; the game sets them apart when it plays them.
    EXPECT_NEAR(Loudness(samples), -20, 12);
    if (loops.contains(clip)) {
      const float before = LargestStep({samples.end() - 100, samples.end()});
      const float after = LargestStep({samples.begin(), samples.begin() + 100});
      // The jump over the seam may be little larger than the steps that the sound takes anyway
      // within 100 samples of it, so a noisy loop is allowed more than a smooth one.
      EXPECT_LE(std::abs(samples.front() - samples.back()), 1.2F * std::max(before, after) + 1e-4F);
    } else {
      EXPECT_NEAR(samples.front(), 0, 0.001F);
      EXPECT_NEAR(samples.back(), 0, 0.001F);
    }
  }
}

TEST(SoundsTest, TakesDifferAndEachIsAlwaysTheSame) {
  const SoundList& steps = GetSounds().dirtFootsteps;
  EXPECT_EQ(steps[0]->synthesise(), steps[0]->synthesise());
  EXPECT_NE(steps[0]->synthesise(), steps[1]->synthesise());
}

}  // namespace
}  // namespace lanista::art
