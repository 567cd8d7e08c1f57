/*
 * Builds the six attacks from key stances that share a coil, a passing step, a lunge and a way
 * back. Each clip starts and ends in kGuard, raises kSwing on one key and its own numbered event
 * on the next, where the blow lands. Attack hands FitToGap to the clip, which stretches or
 * shortens the way forward to suit the foe's distance. The stance methods return changed copies,
 * so a key can vary a shared stance without touching it.
 */
#include <algorithm>

#include "art/motion/clips/clips.h"
#include "art/motion/clips/poses.h"

// Fighters stop a good two metres apart, so every attack carries the body in and brings it back.
namespace lanista::art::clips {
namespace {

// The weapon side has stepped through, and the shield swings aside to make room.
constexpr Stance kLunge = Stance{}
                              .Hips({0.03F, -0.25F, 0.74F}, {16, -25, 0})
                              .Chest(8, -18)
                              .Head(5)
                              .Left({-0.42F, 1.15F, 0.05F}, {0, -60, 0})
                              .LeftFoot({-0.16F, 0, 0.26F}, -25, 25)
                              .RightFoot({0.15F, 0, 1.16F}, 0);

// The weight has gone onto the front foot, and the back one is on its way.
constexpr Stance kPassing =
    kGuard.Hips({-0.03F, -0.09F, 0.3F}, {6, 15, 0}).RightFoot({0.17F, 0.13F, 0.35F}, 15, 15);
// Takes over the lifted back foot of kPassing, so the step home goes through the same place as the
// step in.
constexpr Stance kRecovering =
    kPassing.Hips({-0.03F, -0.12F, 0.3F}, {10, 8, 0}).Left({-0.28F, 1.2F, 0.38F}, {0, -25, 0});

// The hips are wound to 48 degrees here, come through 15 in kPassing and end at -25 in kLunge.
// That turn drives the blow, so changing one of the three alters the speed of the others.
constexpr Stance kCoiled =
    kGuard.Hips({0.04F, -0.14F, -0.12F}, {0, 48, 0}).Left({-0.05F, 1.28F, 0.48F}, {0, 5, 0});

// The keys are drawn for a foe at kUsualGap. For another, the way in is cut short or drawn out.
void FitToGap(Stance& stance, float /*time*/, const Cues& cues) {
  // The lunge's hips are the measure of the way in. At a gap of 2 the share is 1 - 0.2 / 0.74,
  // about 0.73. A gap of 1.4 would give less than 0 and is held at 0.1, so the fighter never
  // lunges backwards, and one of 2.4 is held at 1.2, so he isn't torn out of his stance.
  constexpr float kUsualGap = 2.2F;
  // Without a gap to go by, the keys stay as drawn.
  if (cues.gap <= 0) return;
  const float share = std::clamp(1 + (cues.gap - kUsualGap) / kLunge.hips.z, 0.1F, 1.2F);
  // Scales the distance from the guard and not from zero, so a stance that matches the guard
  // doesn't move and the clip's two ends stay in place.
  const auto fit = [share](float& z, float from) { z = from + (z - from) * share; };
  fit(stance.hips.z, kGuard.hips.z);
  // Both feet are fitted along with the hips, or the legs would be stretched. The left one matters
  // most in LeapingCut, which lands on it at 1.1.
  fit(stance.leftFoot.at.z, kGuard.leftFoot.at.z);
  fit(stance.rightFoot.at.z, kGuard.rightFoot.at.z);
}

AnimationClip Attack(std::vector<Keyframe> keys) { return Once(std::move(keys), FitToGap); }

// On the key before the blow lands, so that the rush of the weapon peaks as it arrives.
constexpr const char* kSwing = "SwingAnimationEvent";

}  // namespace

AnimationClip OverheadCut() {
  // Further down and forward than the lunge, with the weapon turned on from 68 to 112 degrees. Two
  // keys hold it from 0.88 to 1.04 s, so that the blow has weight before he recovers.
  constexpr Stance kFollowed = kLunge.Hips({0.03F, -0.31F, 0.77F}, {24, -28, 0})
                                   .Chest(18, -22)
                                   .Right({-0.08F, 0.92F, 0.68F}, {112, -18, 0});
  return Attack(
      {{0, kGuard},
       {0.4F, kCoiled.Chest(-12, 12).Right({0.36F, 1.84F, -0.2F}, {-75, 10, -10}, 0.6F)},
       {0.6F, kPassing.Chest(-14, 8).Right({0.27F, 1.98F, 0.05F}, {-55, 0, -8}, 0.4F), Ease::kFlow, kSwing},
       {0.76F, kLunge.Right({0.06F, 1.48F, 0.8F}, {68, -4, 0}), Ease::kStrike, "Attack1AnimationEvent"},
       {0.88F, kFollowed},
       {1.04F, kFollowed},
       {1.36F, kRecovering},
       {1.7F, kGuard}});
}

AnimationClip ForehandSlash() {
  // The weapon's yaw runs from 75 through 40 and -84 to -165 degrees, one way round from right to
  // left. The shield arm swings far back to leave the follow-through free.
  constexpr Stance kFollowed = kLunge.Hips({0, -0.27F, 0.76F}, {16, -42, 0})
                                   .Chest(10, -34)
                                   .Left({-0.3F, 1.1F, -0.2F}, {0, -110, 0})
                                   .Right({-0.45F, 1.25F, 0.5F}, {0, -165, -95});
  return Attack(
      {{0, kGuard},
       {0.32F, kCoiled.Chest(0, 32).Right({0.5F, 1.42F, -0.42F}, {0, 75, -60}, 0.5F)},
       {0.49F, kPassing.Chest(0, 28).Right({0.72F, 1.42F, 0}, {0, 40, -75}), Ease::kFlow, kSwing},
       {0.63F, kLunge.Right({0.05F, 1.44F, 0.8F}, {0, -84, -88}), Ease::kStrike, "Attack2AnimationEvent"},
       {0.77F, kFollowed},
       {0.9F, kFollowed},
       {1.2F, kRecovering},
       {1.5F, kGuard}});
}

AnimationClip Thrust() {
  // The weapon is pitched between 84 and 88 degrees from the coil to the hit, so the point stays
  // on the foe and the hand just drives forwards. At 1.05 s this is the shortest of the attacks.
  constexpr Stance kExtended = kLunge.Chest(8, -28).Right({0.03F, 1.38F, 0.86F}, {88, -2, 0});
  return Attack({{0, kGuard},
                 {0.18F, kCoiled.Chest(2, 12).Right({0.34F, 1.16F, -0.18F}, {84, -6, 0})},
                 {0.3F, kPassing.Right({0.3F, 1.2F, 0.1F}, {85, -6, 0}), Ease::kFlow, kSwing},
                 {0.42F, kExtended, Ease::kStrike, "Attack3AnimationEvent"},
                 {0.54F, kExtended.Hips({0.03F, -0.28F, 0.77F}, {18, -25, 0})},
                 {0.8F, kRecovering.Right({0.3F, 1.15F, 0.25F}, {78, -8, 0})},
                 {1.05F, kGuard}});
}

// A feint with the shield, and the cut from over the other shoulder.
AnimationClip BackhandSlash() {
  // Wound the other way from kCoiled: the chest is at -36 degrees and the weapon hand has crossed
  // to the left side, at -0.24. From here the yaw goes up, from -70 through 80 to 165.
  constexpr Stance kWound = kGuard.Hips({-0.04F, -0.16F, 0}, {10, -12, 0})
                                .Chest(6, -36)
                                .Left({-0.4F, 1.05F, -0.05F}, {0, -80, 0})
                                .Right({-0.24F, 1.55F, 0.26F}, {0, -70, 50}, 0.8F);
  constexpr Stance kFollowed = kLunge.Hips({0.06F, -0.28F, 0.76F}, {14, 0, 0})
                                   .Chest(8, 22)
                                   .Left({-0.25F, 1.15F, 0.35F}, {0, -25, 0})
                                   .Right({0.76F, 1.12F, 0.3F}, {0, 165, 105});
  return Attack(
      {{0, kGuard},
       {0.24F, kGuard.Hips({0, -0.15F, 0.14F}, {14, 36, 0}).Left({-0.04F, 1.32F, 0.72F}, {0, 0, 0}),
        Ease::kStrike},
       {0.6F, kWound},
       {0.78F, kWound.Hips({-0.04F, -0.1F, 0.32F}, {8, -22, 0}).RightFoot(kPassing.rightFoot.at, 10, 15),
        Ease::kFlow, kSwing},
       {0.94F, kLunge.Chest(8, -8).Right({0.14F, 1.42F, 0.8F}, {0, 80, 85}), Ease::kStrike,
        "Attack4AnimationEvent"},
       {1.08F, kFollowed},
       {1.2F, kFollowed},
       {1.5F, kRecovering},
       {1.85F, kGuard}});
}

// In low, under a raised shield.
AnimationClip RisingStab() {
  // Shared by the coil and the step, so the shield stays still overhead while the body comes in
  // beneath it.
  constexpr Vec3 kCover{-0.2F, 1.48F, 0.62F};
  constexpr Vec3 kCoverAim{-40, 0, -15};
  // Lower and longer than the common lunge: the hips drop by 0.42 instead of 0.25, and the foot
  // goes to 1.22 instead of 1.16.
  constexpr Stance kExtended = kLunge.Hips({0.03F, -0.42F, 0.78F}, {22, -15, 0})
                                   .Head(-8)
                                   .Left({-0.52F, 1.45F, 0.4F}, {-30, -35, -10}, 0.8F)
                                   .Right({0.06F, 1.3F, 0.86F}, {64, -3, 0})
                                   .RightFoot({0.15F, 0, 1.22F});
  return Attack({{0, kGuard},
                 {0.24F, kCoiled.Hips({0.03F, -0.3F, -0.06F}, {22, 42, 0})
                             .Left(kCover, kCoverAim, 0.8F)
                             .Right({0.36F, 0.92F, -0.14F}, {92, -5, 0})},
                 {0.39F,
                  kPassing.Hips({-0.03F, -0.3F, 0.32F}, {24, 15, 0})
                      .Left(kCover, kCoverAim, 0.8F)
                      .Right({0.3F, 0.92F, 0.2F}, {85, -6, 0}),
                  Ease::kFlow, kSwing},
                 {0.53F, kExtended, Ease::kStrike, "Attack5AnimationEvent"},
                 {0.68F, kExtended.Right({0.06F, 1.42F, 0.82F}, {52, -3, 0})},
                 {0.97F, kRecovering},
                 {1.25F, kGuard}});
}

AnimationClip LeapingCut() {
  // A challenge before the leap: he points the weapon at the foe, and two equal keys hold it from
  // 0.35 to 0.6 s.
  constexpr Stance kPointing = kGuard.Hips({0, -0.05F, -0.05F}, {0, 0, 0})
                                   .Chest(-4, -22)
                                   .Left({-0.4F, 1.1F, 0.1F}, {0, -50, 0})
                                   .Right({0.14F, 1.5F, 0.64F}, {80, -4, 0});
  // Hips low and pitched forwards, to gather for the jump. The weapon drops to the side so that it
  // has a long way up to kAloft.
  constexpr Stance kGathered = kGuard.Hips({0, -0.34F, -0.04F}, {28, 28, 0})
                                   .Chest(10)
                                   .Left({-0.1F, 1.15F, 0.6F}, {0, 0, 0})
                                   .Right({0.56F, 0.95F, 0.1F}, {50, 30, -30});
  constexpr Stance kSpringing = kGuard.Hips({0, 0.02F, 0.16F}, {10, 24, 0})
                                    .Right({0.56F, 1.6F, 0.2F}, {-20, 15, -20})
                                    .LeftFoot({-0.16F, 0.06F, 0.3F}, 5, 35)
                                    .RightFoot({0.2F, 0.12F, -0.22F}, 35, 45);
  // The feet are drawn up further than the hips rise, 0.78 and 0.62 against 0.42, so the knees
  // fold in the air.
  constexpr Stance kAloft = kGuard.Hips({0, 0.42F, 0.42F}, {-6, 20, 0})
                                .Chest(-16, 12)
                                .Head(14)
                                .Right({0.26F, 1.96F, -0.2F}, {-85, 0, -8}, 0.5F)
                                .LeftFoot({-0.15F, 0.78F, 0.72F}, 0, 20)
                                .RightFoot({0.18F, 0.62F, 0}, 20, 55);
  // Here the left foot lands in front, at 1.1, with the right at 0.4, whereas the other attacks
  // step through with the right.
  constexpr Stance kLanded = kLunge.Hips({0, -0.24F, 0.8F}, {18, -10, 0})
                                 .Right({0.08F, 1.46F, 0.8F}, {70, -4, 0})
                                 .LeftFoot({-0.18F, 0, 1.1F})
                                 .RightFoot({0.2F, 0, 0.4F}, 20, 35);
  constexpr Stance kSunk = kLanded.Hips({0, -0.47F, 0.82F}, {32, -12, 0})
                               .Chest(20, -15)
                               .Head(18)
                               .Right({0.04F, 0.92F, 0.8F}, {108, -6, 0});
  // The feet go home one after the other. The right comes back to 0.1 while the left stays at 1.1,
  // and by the next key the left is in guard while the right waits.
  constexpr Stance kBacking =
      kGuard.Hips({0, -0.2F, 0.48F}, {14, 22, 0}).LeftFoot({-0.18F, 0, 1.1F}).RightFoot({0.2F, 0, 0.1F}, 40);
  return Attack({{0, kGuard},
                 {0.35F, kPointing},
                 {0.6F, kPointing},
                 {0.98F, kGathered},
                 {1.12F, kSpringing},
                 {1.32F, kAloft, Ease::kFlow, kSwing},
                 {1.55F, kLanded, Ease::kStrike, "Attack6AnimationEvent"},
                 {1.66F, kSunk},
                 {1.95F, kSunk},
                 {2.35F, kBacking},
                 {2.65F, kGuard.Hips({0.04F, -0.11F, 0.14F}, {8, 26, 0}).RightFoot({0.2F, 0, 0.1F}, 40)},
                 {2.95F, kGuard}});
}

}  // namespace lanista::art::clips
