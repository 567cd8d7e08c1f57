/*
 * Builds what a fighter does between attacks: standing and moving in guard, taunts, defence, hits
 * and the victory. The clips that play once start and end in kGuard, so they can follow one
 * another or an attack without a jump. Guard and Victory loop, and GuardedWalk is worked out from
 * a stride instead of keys.
 */
#include "art/motion/clips/clips.h"
#include "art/motion/clips/poses.h"

namespace lanista::art::clips {
namespace {

// The guard with the body raised and the chest opened, for the showier clips. The feet stay those
// of kGuard unless a clip moves them.
constexpr Stance kUpright =
    kGuard.Hips({0, -0.05F, 0}, {0, 10, 0}).Chest(-4, -8).Left({-0.36F, 1.05F, 0.2F}, {10, -45, 0});

}  // namespace

AnimationClip Guard() {
  // The sway goes down and forwards here, and back and to the other side in kBack. It passes
  // through kGuard in between, so the loop never strays far from the pose where other clips begin.
  constexpr Stance kSunk =
      kGuard.Hips({-0.015F, -0.145F, 0.03F}, {10, 26, 0}).Right({0.33F, 1.13F, 0.24F}, {63, -12, 0});
  constexpr Stance kBack =
      kGuard.Hips({0.025F, -0.14F, -0.03F}, {7, 31, 0}).Left({-0.13F, 1.25F, 0.45F}, {-6, -4, 0});
  // The last key comes 0.5 s before the end, which leaves that time for the way back to the first.
  return Loop(1.9F, {{0, kGuard}, {0.45F, kSunk}, {0.95F, kGuard}, {1.4F, kBack}});
}

AnimationClip GuardedWalk(Vec3 way) {
  // The feet stay staggered, so that they pass each other when he steps sideways.
  constexpr Stance kStalking = kGuard.Hips({0, -0.12F, 0}, {8, 16, 0})
                                   .Chest(6, 4)
                                   .LeftFoot({-0.14F, 0, 0.1F})
                                   .RightFoot({0.15F, 0, -0.13F}, 20);
  // At 1.5 m/s and 0.76 s he covers 1.14 m in a cycle. The speed and the period set the length of
  // the step together, so changing one alone alters it.
  return GaitClip({.stride = {.speed = 1.5F, .period = 0.76F, .planted = 0.52F, .lift = 0.08F},
                   .carriage = kStalking,
                   .armSwing = 0.1F,
                   .bob = -0.012F,
                   .heelLift = 25,
                   .sidesteps = true,
                   .way = way});
}

AnimationClip BeatShield() {
  constexpr Stance kOut =
      kUpright.Left({-0.2F, 1.2F, 0.42F}, {0, 20, 0}).Right({0.5F, 1.42F, 0.25F}, {-10, 10, -25});
  // Built on kOut, so the shield arm keeps its place and the weapon comes to it, from 0.5 to 0.16
  // across.
  constexpr Stance kClash =
      kOut.Hips({0, -0.11F, 0.02F}, {6, 5, 0}).Chest(6, -14).Right({0.16F, 1.2F, 0.5F}, {15, -20, 35});
  constexpr Stance kPointing =
      kUpright.Hips({0, -0.1F, 0.08F}, {4, -8, 0}).Chest(0, -26).Right({0.1F, 1.5F, 0.7F}, {84, -4, 0});
  // Three beats, each 0.15 s from kOut to kClash and eased as a strike. The slower ways back out
  // are what give the rhythm.
  return Once({{0, kGuard},
               {0.35F, kOut},
               {0.5F, kClash, Ease::kStrike},
               {0.78F, kOut},
               {0.93F, kClash, Ease::kStrike},
               {1.2F, kOut},
               {1.35F, kClash, Ease::kStrike},
               {1.85F, kPointing},
               {2.4F, kPointing.Head(-8)},
               {2.85F, kGuard}});
}

AnimationClip Roar() {
  // Drawn in and bent forwards, so that throwing the arms and chest open in 0.35 s has a long way
  // to go.
  constexpr Stance kHunched = kGuard.Hips({0, -0.24F, 0}, {18, 12, 0})
                                  .Chest(22, -10)
                                  .Head(28)
                                  .Hands({0.16F, 1.05F, 0.45F}, {40, -10, 0});
  constexpr Stance kSpread = kUpright.Chest(-20, -10).Head(-28).Hands({0.72F, 1.62F, -0.05F}, {-10, 45, -15});
  return Once({{0, kGuard},
               {0.5F, kHunched},
               {0.85F, kSpread, Ease::kStrike},
               {1.45F, kSpread.Chest(-18, 12).Head(-24, 35)},
               {2.15F, kSpread.Chest(-18, -28).Head(-24, -35)},
               {2.85F, kGuard}});
}

AnimationClip Dodge() {
  // Away in 0.15 s, faster than the attacks arrive from their first key. The right foot steps back
  // to -0.68 to catch the hips at -0.42, and the left stays where the guard has it.
  constexpr Stance kAway = kGuard.Hips({0.26F, -0.24F, -0.42F}, {-8, 48, -6})
                               .Chest(-16, 8, -10)
                               .Head(-4, -5, -10)
                               .Left({-0.1F, 1.25F, 0.25F}, {-15, 0, 0})
                               .Right({0.5F, 1.1F, -0.25F}, {45, 10, 0})
                               .RightFoot({0.46F, 0, -0.68F}, 60);
  return Once({{0, kGuard},
               {0.15F, kAway},
               {0.36F, kAway.Hips({0.28F, -0.29F, -0.44F}, {2, 46, -4})},
               {0.8F, kGuard}});
}

AnimationClip Block() {
  // Just the arms and the head move at first, since 0.07 s is too short for a step.
  constexpr Stance kCovered =
      kGuard.Head(14).Left({0, 1.48F, 0.48F}, {-18, 8, -10}, 0.6F).Right({0.36F, 1.05F, 0}, {60, 0, 0});
  // The blow pushes the shield in towards the body, from 0.48 to 0.32, and the hips back by 0.22,
  // with the right foot stepping behind them.
  constexpr Stance kDriven = kCovered.Hips({0.03F, -0.23F, -0.22F}, {2, 38, 0})
                                 .Left({0.02F, 1.46F, 0.32F}, {-28, 8, -10}, 0.6F)
                                 .RightFoot({0.22F, 0, -0.5F}, 50);
  return Once({{0, kGuard},
               {0.07F, kCovered},
               {0.22F, kDriven},
               {0.4F, kDriven.Left({0, 1.42F, 0.44F}, {-14, 6, -8}, 0.5F)},
               {0.8F, kGuard}});
}

AnimationClip HitInTheHead() {
  // The head and chest snap back first, within 0.09 s, while the hips have hardly moved and the
  // feet not at all.
  constexpr Stance kSnapped = kGuard.Hips({0, -0.08F, -0.1F}, {-6, 36, 0})
                                  .Chest(-22, 14, -6)
                                  .Head(-32, 28, -10)
                                  .Left({-0.42F, 1.3F, 0.3F}, {-25, -40, 10})
                                  .Right({0.56F, 1.2F, -0.05F}, {25, 25, -20});
  // Now the hips and the right foot follow, and the head swings forwards again. The arms stay
  // flung out as in kSnapped.
  constexpr Stance kReeling = kSnapped.Hips({0.06F, -0.18F, -0.34F}, {0, 40, 0})
                                  .Chest(-8, 10)
                                  .Head(-6, 16)
                                  .RightFoot({0.26F, 0, -0.66F}, 50);
  return Once({{0, kGuard},
               {0.09F, kSnapped},
               {0.34F, kReeling},
               {0.55F, kReeling.Chest(10).Head(14, -8)},
               {0.95F, kGuard}});
}

AnimationClip HitInTheBelly() {
  // The opposite of a hit in the head: the chest and head fold forwards over the blow while the
  // hips go back.
  constexpr Stance kFolded = kGuard.Hips({0, -0.17F, -0.22F}, {24, 18, 0})
                                 .Chest(34, -6, 6)
                                 .Head(38)
                                 .Left({-0.24F, 0.98F, 0.46F}, {20, -20, 0})
                                 .Right({0.2F, 0.95F, 0.3F}, {75, -15, 0}, 0.6F);
  // The step back comes later than the fold, so that the foot catches a body already falling away.
  constexpr Stance kWinded =
      kFolded.Hips({0.03F, -0.27F, -0.34F}, {26, 22, 0}).RightFoot({0.24F, 0, -0.58F}, 45);
  return Once(
      {{0, kGuard}, {0.1F, kFolded}, {0.34F, kWinded}, {0.55F, kWinded.Chest(22).Head(8)}, {1, kGuard}});
}

AnimationClip Victory() {
  // Both feet are set out evenly here, in place of the guard's staggered ones.
  constexpr Stance kProud = kUpright.Feet({0.22F, 0, 0}, 18).Hips({0, -0.03F, 0});
  constexpr Stance kDrawn =
      kProud.Hips({0, -0.13F, 0}, {6, 0, 0}).Chest(8).Right({0.34F, 1.5F, 0.24F}, {5, 0, -5});
  constexpr Stance kRaised = kProud.Chest(-10, -8, 6).Head(-22).Right({0.3F, 2.06F, 0.08F}, {5, 0, -8});
  constexpr Stance kBoth = kProud.Chest(-14).Hands({0.56F, 1.9F, 0.05F}, {-10, 20, -20});
  // Two thrusts of the weapon, then both arms up while he turns to one side and the other. The
  // last 0.6 s lead back to kDrawn, the windup of the first thrust.
  return Loop(4.8F, {{0, kDrawn},
                     {0.28F, kRaised, Ease::kStrike},
                     {0.75F, kRaised},
                     {1.1F, kDrawn},
                     {1.38F, kRaised, Ease::kStrike},
                     {1.9F, kRaised},
                     {2.6F, kBoth.Chest(-14, 20).Head(-16, 40)},
                     {3.7F, kBoth.Chest(-14, -20).Head(-16, -40)},
                     {4.2F, kBoth.Head(-20)}});
}

}  // namespace lanista::art::clips
