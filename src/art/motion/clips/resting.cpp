/*
 * Builds the clips for lying down, sleeping, getting up, sitting and dying as timed keys between
 * stances. LieDown ends on kAsleep, and Sleep and GetUp start from it, so the three join without a
 * jump as long as they share that stance. Die borrows kPropped on its way down but comes to rest
 * in a pose of its own.
 */
#include "art/motion/clips/clips.h"
#include "art/motion/clips/poses.h"

namespace lanista::art::clips {
namespace {

constexpr Stance kCrouched = Stance{}
                                 .Hips({0, -0.52F, 0.08F}, {35, 0, 0})
                                 .Chest(20)
                                 .Head(20)
                                 .Hands({0.25F, 1, 0.5F})
                                 .Feet({0.15F, 0, 0.25F}, 15)
                                 .Stowed();
// Head and feet stay as in kOnTheGround. The hands go behind the hips, 0.9 - 0.84 = 0.06 above the
// ground, to prop up the trunk.
constexpr Stance kPropped =
    kOnTheGround.Hips({0, -0.84F, 0}, {-35, 0, 0}).Chest(20).Hands({0.3F, 0.9F, -0.3F}).Stowed();
constexpr Stance kAsleep = kOnTheBack.Head(-80, 0, 8)
                               .Right({0.04F, 1.13F, -0.2F}, {0, -80, 90}, 4)
                               .LeftFoot({-0.16F, 0, 0.62F}, -12)
                               .Stowed();

}  // namespace

AnimationClip LieDown() {
  return Once({{0, kStanding.Stowed()}, {0.55F, kCrouched}, {1, kPropped}, {1.7F, kAsleep}});
}

AnimationClip Sleep() {
  // The loop leads from its last key back to the first, so one breath takes 1.7 to draw and the
  // remaining 2.3 to let go.
  return Loop(4, {{0, kAsleep},
                  {1.7F, kAsleep.Chest(-4).Head(-85, 0, 8).Right({0.04F, 1.15F, -0.2F}, {0, -80, 90}, 4)}});
}

// Brisk, as the sleeper may be sent on his way at once.
AnimationClip GetUp() {
  return Once({{0, kAsleep}, {0.3F, kPropped}, {0.6F, kCrouched}, {1, kStanding.Stowed()}});
}

AnimationClip SitOnToilet() {
  constexpr Stance kThinking = kSeated.Chest(38).Head(14).Right({0.03F, 1.38F, 0.36F}, kFingersUp).Stowed();
  return Loop(
      3.5F,
      {{0, kThinking}, {1.4F, kThinking.Chest(44).Head(26)}, {2.2F, kThinking.Chest(43).Head(24, 0, 5)}});
}

AnimationClip Die() {
  constexpr Stance kClutching = kStanding.Hips({0, -0.08F, -0.04F}, {8, 0, 0})
                                    .Chest(22, -10)
                                    .Head(25)
                                    .Right({-0.02F, 1.26F, 0.3F}, {0, -80, 0});
  constexpr Stance kBuckling = kClutching.Hips({0, -0.42F, -0.12F}, {5, 10, 0})
                                   .Head(-10)
                                   .Left({-0.45F, 1.05F, 0.1F})
                                   .Feet({0.15F, 0, 0.2F}, 15);
  constexpr Stance kFallen = kOnTheBack.Head(-88, 0, 15)
                                 .Right({0.76F, 0.92F, -0.6F}, {0, 100, 0})
                                 .Left({-0.48F, 0.92F, 0.05F}, {0, -20, 0}, 3)
                                 .RightFoot({0.22F, 0, 0.78F}, 40, -50)
                                 .Stowed();
  // The hips sink in stages, by 0.08, 0.42, 0.84 and 0.85. After the back hits the ground at 1.9,
  // the chest and head lift for a moment at 2.05 and settle again, which gives the fall its
  // weight.
  return Once({{0, kStanding},
               {0.4F, kClutching},
               {0.9F, kClutching.Chest(28, 6, 5)},
               {1.35F, kBuckling},
               {1.6F, kPropped.Head(10)},
               {1.9F, kFallen, Ease::kStrike},
               {2.05F, kFallen.Chest(8).Head(-72, 0, 10)},
               {2.3F, kFallen}});
}

}  // namespace lanista::art::clips
