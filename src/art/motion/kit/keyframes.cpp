/*
 * Turns a list of keyed stances into a clip. The clip's function blends the two keys around a
 * moment with `Sample`, lets the adjuster change the result, then solves it onto the pose. `Loop`
 * is `Once` with the first stance repeated at the end and breathing as its adjuster. Key times
 * must grow strictly, as the slopes divide by the time between keys.
 */
#include "art/motion/kit/keyframes.h"

#include <algorithm>
#include <bit>

namespace lanista::art {
namespace {

constexpr float kBreathSeconds = 3.5F;
constexpr float kBreathDegrees = 1.3F;
constexpr float kHighestStep = 0.11F;

// A stance is nothing but numbers, and each is interpolated by itself.
using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

Channels ChannelsOf(const Keyframe& key) { return std::bit_cast<Channels>(key.stance); }

Channels Slopes(const Keyframe& from, const Keyframe& to) {
  const Channels start = ChannelsOf(from);
  Channels slopes = ChannelsOf(to);
  for (size_t i = 0; i < slopes.size(); ++i) slopes[i] = (slopes[i] - start[i]) / (to.time - from.time);
  return slopes;
}

// The harmonic mean never overshoots a key, so a planted foot stays planted.
float Tangent(float before, float after) {
  // Slopes 1 and 3 give 1.5. If the signs differ or one slope is 0 the channel rests at the key,
  // which also avoids dividing by a zero sum.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void LiftIntoStep(Stance::Foot& foot, const Stance::Foot& from, const Stance::Foot& to, float t) {
  if (from.at.y > 0 || to.at.y > 0) return;
  // Feet 0.2 apart rise 0.06 at mid-step, and from about 0.37 apart the cap holds. The sine is 0
  // at both keys, so the foot meets them on the ground.
  foot.at.y += std::min(kHighestStep, 0.3F * Distance(from.at, to.at)) * std::sin(kPi * t);
}

Stance Sample(const std::vector<Keyframe>& keys, float time) {
  const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (to == keys.end()) return keys.back().stance;
  const auto from = to - 1;
  // No slope before the first key or after the last makes the tangent there 0, so a clip starts
  // and ends at rest. A loop's seam therefore has no jump in speed.
  const Channels before = from == keys.begin() ? Channels{} : Slopes(from[-1], *from);
  const Channels across = Slopes(*from, *to);
  const Channels after = to + 1 == keys.end() ? Channels{} : Slopes(*to, to[1]);

  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  Channels values = ChannelsOf(*from);
  for (size_t i = 0; i < values.size(); ++i) {
    const float leaving = Tangent(before[i], across[i]);
    const float arriving = to->ease == Ease::kStrike ? 2 * across[i] : Tangent(across[i], after[i]);
    // The curve leaves `from` at slope `leaving` and meets `to` at slope `arriving`. A strike that
    // starts from rest follows t squared: a quarter of the way at half time, then twice the mean
    // speed on arrival.
    values[i] += span * (across[i] * SmoothStep(t) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
  }
  auto stance = std::bit_cast<Stance>(values);
  LiftIntoStep(stance.leftFoot, from->stance.leftFoot, to->stance.leftFoot, t);
  LiftIntoStep(stance.rightFoot, from->stance.rightFoot, to->stance.rightFoot, t);
  return stance;
}

}  // namespace

AnimationClip Once(std::vector<Keyframe> keys, Adjust adjust) {
  AnimationClip clip{.length = keys.back().time};
  for (const Keyframe& key : keys) {
    if (key.event) clip.events.push_back({key.time, key.event});
  }
  clip.bones = [keys = std::move(keys), adjust = std::move(adjust)](float time, const Cues& cues,
                                                                    Pose& pose) {
    Stance stance = Sample(keys, time);
    if (adjust) adjust(stance, time, cues);
    stance.Solve(pose);
  };
  return clip;
}

AnimationClip Loop(float length, std::vector<Keyframe> keys) {
  keys.push_back({length, keys.front().stance});
  // Whole breaths keep the seam smooth: a length of 8 gives two breaths of 4 seconds. Below 1.75
  // seconds the count rounds to 0 and the chest stays still.
  const float breathRate = 2 * kPi * std::round(length / kBreathSeconds) / length;
  AnimationClip clip = Once(std::move(keys), [breathRate](Stance& stance, float time, const Cues&) {
    stance.chestTurn.x += kBreathDegrees * std::sin(breathRate * time);
  });
  clip.loops = true;
  return clip;
}

}  // namespace lanista::art
