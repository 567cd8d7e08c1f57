/*
 * Builds the gladiator's exercises: two drills at the post, which start from kReady and come back
 * to it between actions, and four loops of floor and standing exercises. Each clip derives its
 * extremes from one base stance, so whatever an extreme leaves alone, often the feet, stays still
 * through the loop. Sounds are cues on the keys where a blow lands or an effort begins.
 */
#include "art/motion/clips/clips.h"
#include "art/motion/clips/poses.h"

namespace lanista::art::clips {
namespace {

// Half a step back from the post, which leaves room for a blade as well as for a fist.
constexpr Stance kReady = kGuard.Hips({0, -0.1F, -0.1F}, {8, 25, 0})
                              .Right({0.26F, 1.32F, 0.2F}, {25, -10, 0})
                              .LeftFoot({-0.16F, 0, 0.2F}, 5)
                              .RightFoot({0.2F, 0, -0.36F}, 45);

// The hands stay on the ground while the body turns about the toes.
constexpr Stance Plank(float hipHeight, float pitch, float forward) {
  // Hands are placed relative to the hips' shift, so taking that shift off a fixed point pins them
  // to the ground. At a hip height of 0.46 the shift is 0.46 - 0.97 = -0.51 and the hands get 0.04
  // + 0.51 = 0.55; at 0.23 they get 0.78, and both come out at 0.04.
  const Vec3 hips{0, hipHeight - 0.97F, forward};
  return Stance{}
      .Hips(hips, {pitch, 0, 0})
      .Head(pitch - 25)
      .Hands(Vec3(0.3F, 0.04F, 0.42F) - hips, kPalmDown, 0.7F)
      .Feet({0.1F, 0, -0.98F}, 0, 75)
      .Stowed();
}

}  // namespace

AnimationClip StrikePost() {
  constexpr Stance kDrawn = kReady.Hips({0.03F, -0.1F, -0.16F}, {0, 45, 0})
                                .Chest(-4, 15)
                                .Right({0.45F, 1.6F, -0.1F}, {-40, 20, -25}, 0.6F);
  // From kDrawn the hips turn through 55 degrees and move 0.22 forward, and the back foot rises
  // onto its toes. The hand ends at 0.74 + 0.06 = 0.8 ahead, short of the post at kPostDistance.
  constexpr Stance kCut = kReady.Hips({0, -0.15F, 0.06F}, {14, -10, 0})
                              .Chest(10, -22)
                              .Right({0.12F, 1.36F, 0.74F}, {35, -10, -25})
                              .Left({-0.36F, 1.2F, 0.15F}, {0, -45, 0})
                              .RightFoot({0.2F, 0, -0.36F}, 25, 30);
  constexpr Stance kJab =
      kReady.Hips({0, -0.13F, 0.05F}, {12, 38, 0}).Chest(8, 10).Left({0, 1.38F, 0.78F}, {0, 0, 0});
  constexpr Stance kLowDrawn =
      kReady.Hips({0.04F, -0.17F, -0.14F}, {10, 48, 0}).Right({0.52F, 1.15F, -0.1F}, {0, 60, -75});
  // Built on kCut, so the chest, the left hand and the raised heel carry over from the high cut.
  constexpr Stance kLowCut =
      kCut.Hips({-0.03F, -0.22F, 0.06F}, {16, -14, 0}).Right({0.14F, 1.2F, 0.72F}, {0, -35, -80});
  // Three blows: a high cut, a jab with the left and a low cut. Each cut repeats its key shortly
  // after landing, so the blade rests against the post before it is drawn back; the jab returns at
  // once.
  return Loop(3.4F, {{0, kReady},
                     {0.45F, kDrawn, Ease::kFlow, "EffortSfx"},
                     {0.65F, kCut, Ease::kStrike, "PunchSfx"},
                     {0.78F, kCut},
                     {1.25F, kReady},
                     {1.42F, kJab, Ease::kStrike, "PunchSfx"},
                     {1.72F, kReady},
                     {2.15F, kLowDrawn},
                     {2.35F, kLowCut, Ease::kStrike, "PunchSfx"},
                     {2.5F, kLowCut},
                     {3, kReady}});
}

AnimationClip ParryPost() {
  constexpr Stance kHigh =
      kReady.Hips({0, -0.2F, -0.16F}, {0, 30, 0}).Head(-8).Left({-0.04F, 1.62F, 0.34F}, {-35, 10, -20}, 0.8F);
  constexpr Stance kDucked = kReady.Hips({-0.14F, -0.36F, -0.1F}, {24, 20, 8})
                                 .Chest(18, 0, 8)
                                 .Left({-0.2F, 1.25F, 0.6F}, {0, 0, 0})
                                 .Right({0.14F, 1.25F, 0.42F}, {30, -10, 0});
  // Follows kDucked directly, with no return to kReady, so the body passes from one side to the
  // other while still low: the hips go from -0.14 to 0.18 across.
  constexpr Stance kSlipped = kDucked.Hips({0.18F, -0.26F, -0.14F}, {16, 36, -8})
                                  .Chest(10, 0, -12)
                                  .Left({0.05F, 1.3F, 0.55F}, {0, 10, 0})
                                  .Right({0.4F, 1.25F, 0.25F}, {30, 0, 0});
  constexpr Stance kShove = kReady.Hips({0, -0.16F, 0.12F}, {16, 40, 0}).Left({0, 1.28F, 0.68F}, {0, 0, 0});
  // The key at 2.65 draws the hips back to -0.2, which gives the shove 0.32 of travel in the 0.22
  // that follow.
  return Loop(3.9F, {{0, kReady},
                     {0.25F, kHigh, Ease::kStrike, "EffortSfx"},
                     {0.6F, kHigh},
                     {1, kReady},
                     {1.35F, kDucked},
                     {1.85F, kSlipped},
                     {2.3F, kReady},
                     {2.65F, kReady.Hips({0, -0.16F, -0.2F}, {6, 30, 0})},
                     {2.87F, kShove, Ease::kStrike, "PunchSfx"},
                     {3, kShove},
                     {3.5F, kReady}});
}

AnimationClip PushUps() {
  constexpr Stance kHigh = Plank(0.46F, 71, -0.01F);
  // Down in 0.8, up in 0.65, then 0.25 of rest with straight arms before the loop begins again.
  // The effort sounds at the lowest point, where the push starts.
  return Loop(1.7F, {{0, kHigh}, {0.8F, Plank(0.23F, 86, 0.03F), Ease::kFlow, "EffortSfx"}, {1.45F, kHigh}});
}

AnimationClip SitUps() {
  constexpr Stance kDown =
      kOnTheBack.Head(-70).Hands({0.11F, 1.03F, -0.66F}, {-170, 0, 0}, 3).Feet({0.14F, 0, 0.55F}, 8).Stowed();
  // Carries the hands round in an arc, on the way up and on the way down. A straight blend from
  // kDown to kRaised would pull them in towards the hips, to about 0.43 away halfway through,
  // where this key keeps them about 0.68 away.
  constexpr Stance kHalf = kDown.Hips({0, -0.85F, 0}, {-65, 0, 0})
                               .Chest(30)
                               .Head(-20)
                               .Hands({0.11F, 1.5F, -0.42F}, {-120, 0, 0}, 3);
  constexpr Stance kRaised = kDown.Hips({0, -0.84F, 0}, {-15, 0, 0})
                                 .Chest(42)
                                 .Head(30)
                                 .Hands({0.11F, 1.58F, 0.14F}, {-70, 0, 0}, 1.5F);
  return Loop(
      2.1F,
      {{0, kDown}, {0.45F, kHalf}, {0.9F, kRaised, Ease::kFlow, "EffortSfx"}, {1.4F, kHalf}, {1.9F, kDown}});
}

AnimationClip Squats() {
  constexpr Stance kTall = kStanding.Feet({0.21F, 0, 0}, 20).Stowed();
  // The arms reach forward as the hips go 0.2 back, to keep the balance. The feet come from kTall
  // and do not move.
  constexpr Stance kDeep = kTall.Hips({0, -0.5F, -0.2F}, {30, 0, 0}).Hands({0.17F, 1.38F, 0.82F}, kPalmDown);
  return Loop(2, {{0, kTall}, {0.85F, kDeep}, {1, kDeep, Ease::kFlow, "EffortSfx"}, {1.7F, kTall}});
}

AnimationClip StarJumps() {
  constexpr Stance kClosed = kStanding.Hips({0, -0.1F, 0}, {4, 0, 0}).Feet({0.09F, 0, 0}, 8).Stowed();
  // The one key with the feet off the ground. It stands between closed and open in both
  // directions, as the feet would otherwise slide over the ground from 0.09 to 0.38 and back.
  constexpr Stance kAloft =
      kClosed.Hips({0, 0.1F, 0}).Hands({0.92F, 1.42F, 0.04F}).Feet({0.23F, 0.08F, 0}, 14, 30);
  constexpr Stance kOpen = kClosed.Hips({0, -0.13F, 0}).Hands({0.24F, 2.04F, 0.06F}).Feet({0.38F, 0, 0}, 20);
  return Loop(1.04F, {{0, kClosed}, {0.26F, kAloft}, {0.52F, kOpen}, {0.78F, kAloft}});
}

}  // namespace lanista::art::clips
