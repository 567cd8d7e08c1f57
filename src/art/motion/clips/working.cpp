/*
 * Builds the clips of people at work, and of the dice throw, the flute and the blown kiss. Each
 * takes a base stance, derives its extremes from it and strings them into a loop, or into a single
 * run for the dice and the kiss. Cues sit on the keys where something changes hands, lands or
 * breaks, so moving a key in time moves its sound or event with it. The axe and the pick share one
 * swing, from kHefted over kOverhead and kFalling to a blow of their own.
 */
#include "art/motion/clips/clips.h"
#include "art/motion/clips/poses.h"

namespace lanista::art::clips {
namespace {

constexpr Stance kBraced = kStanding.Hips({0, -0.05F, 0}, {5, 0, 0})
                               .LeftFoot({-0.18F, 0, 0.14F}, -10)
                               .RightFoot({0.19F, 0, -0.14F}, 22);

// A two-handed tool, from the ready to the top of its swing.
constexpr Stance kHefted = kBraced.Head(22).Wielding({0.1F, 1.2F, 0.42F}, {35, 0, -12});
// The hips lean back and the chest arches, so the hands end up behind the head line, at -0.1 -
// 0.06 = -0.16.
constexpr Stance kOverhead = kBraced.Hips({0, -0.02F, -0.06F}, {-4, 10, 0})
                                 .Chest(-12, 8)
                                 .Head(12)
                                 .Wielding({0.12F, 1.98F, -0.1F}, {-65, 0, -8});
constexpr Stance kFalling = kBraced.Chest(6).Head(22).Wielding({0.05F, 1.8F, 0.46F}, {20, 0, -4});

// The hands steady the pole from below.
constexpr Stance Yoked(const Stance& stance) {
  // Replaces the head and both hands but keeps the hips and feet, so it fits a standing stance as
  // well as a walking one. A caller who wants another head angle has to set it afterwards.
  return stance.Head(8).Hands({0.47F, 1.49F, -0.02F}, {-90, 0, 90});
}

}  // namespace

AnimationClip Build() {
  // The left hand holds the work and is the same in kRaised and kStruck, so it keeps still under
  // the hammer while the chest turns.
  constexpr Stance kSet = kBraced.Chest(6).Head(10).Left({-0.12F, 1.36F, 0.6F}, {0, 0, -60});
  constexpr Stance kRaised = kSet.Chest(0, 14).Right({0.34F, 1.56F, 0.12F}, {-55, 0, 0}, 0.4F);
  constexpr Stance kStruck = kSet.Chest(9, -8).Right({0.06F, 1.16F, 0.54F}, {14, -8, 0});
  constexpr Stance kJudging = kBraced.Chest(-4)
                                  .Head(-4, 0, 10)
                                  .Left({-0.21F, 1.02F, 0.04F}, {50, 40, -60}, 2)
                                  .Right({0.3F, 1.05F, 0.28F}, {30, 0, 0});
  // Three blows 0.66 apart, each with 0.18 for the stroke and 0.48 for the lift. Then he leans
  // back to judge the work, tilts his head the other way, and has 0.9 left to raise the hammer
  // again.
  return Loop(3.8F, {{0, kRaised},
                     {0.18F, kStruck, Ease::kStrike, "HammerSfx"},
                     {0.66F, kRaised},
                     {0.84F, kStruck, Ease::kStrike, "HammerSfx"},
                     {1.32F, kRaised},
                     {1.5F, kStruck, Ease::kStrike, "HammerSfx"},
                     {2.2F, kJudging},
                     {2.9F, kJudging.Head(2, -12, -4)}});
}

AnimationClip Forge() {
  constexpr Stance kSet =
      kBraced.Hips({0, -0.07F, 0}, {10, 0, 0}).Chest(14).Head(36).Left({-0.2F, 0.94F, 0.38F}, {90, 28, 0});
  constexpr Stance kRaised = kSet.Chest(4, 14).Right({0.34F, 1.68F, 0.16F}, {-45, 0, 0}, 0.4F);
  constexpr Stance kStruck = kSet.Chest(20, -6).Right({0.1F, 0.98F, 0.44F}, {88, -18, 0});
  // The hammer springs back 0.1 above the blow and tips up by 30 degrees, while the body stays
  // bent as in kStruck.
  constexpr Stance kBounced = kStruck.Right({0.12F, 1.08F, 0.43F}, {58, -16, 0});
  constexpr Stance kInspecting = kSet.Chest(2)
                                     .Head(12, -8)
                                     .Left({-0.12F, 1.28F, 0.42F}, {45, 25, 0})
                                     .Right({0.3F, 1.02F, 0.28F}, {70, 0, 0});
  // The loop passes through kBounced once more at 4.1, which brings the left hand and the work
  // back down to the anvil before the hammer goes up. Going straight from kInspecting to kRaised
  // would still have the work in the air during the lift.
  return Loop(4.6F, {{0, kRaised},
                     {0.22F, kStruck, Ease::kStrike, "V_RandomBlacksmithSfx"},
                     {0.36F, kBounced},
                     {0.9F, kRaised},
                     {1.12F, kStruck, Ease::kStrike, "V_RandomBlacksmithSfx"},
                     {1.26F, kBounced},
                     {1.8F, kRaised},
                     {2.02F, kStruck, Ease::kStrike, "V_RandomBlacksmithSfx"},
                     {2.16F, kBounced},
                     {2.9F, kInspecting},
                     {3.5F, kInspecting.Head(12, -4, 8)},
                     {4.1F, kBounced}});
}

AnimationClip PlayFlute() {
  constexpr Vec3 kAim{125, 0, 0};
  constexpr Stance kPlaying =
      kStanding.Head(8).Right({0, 1.46F, 0.31F}, kAim, 0.8F).Left({-0.02F, 1.4F, 0.4F}, kAim, 0.8F);
  constexpr Stance kSwayed = kPlaying.Hips({0.05F, -0.04F, 0}, {0, 0, 3}).Chest(0, 0, -4).Head(8, 0, -6);
  // Reuses the standing foot's place and changes only its angles, so the heel stays put while the
  // toes lift by 22 degrees.
  constexpr Stance kTapping = kPlaying.LeftFoot(kStanding.leftFoot.at, -9, -22);
  // Written out rather than taken from kSwayed.Mirrored(), which would also swap the hands on the
  // flute.
  const Stance swayedBack = kPlaying.Hips({-0.05F, -0.04F, 0}, {0, 0, -3}).Chest(0, 0, 4).Head(8, 0, 6);
  // The tapping key lies between the two sways in both directions, so the foot taps twice for each
  // full sway.
  return Loop(2.4F, {{0, kSwayed}, {0.6F, kTapping}, {1.2F, swayedBack}, {1.8F, kTapping}});
}

AnimationClip StandWithYoke() {
  // Head comes after Yoked and so overrides the angle set there.
  constexpr Stance kLeaning = Yoked(kStanding).Hips({0.025F, -0.02F, 0}).Head(4, 22);
  // The mirrored stance stands at both 3.5 and 5.8 to hold the weight on the other side. The
  // change of sides takes 1.1 one way and 1.2 the other.
  return Loop(7, {{0, kLeaning},
                  {2.4F, kLeaning.Head(4, 26)},
                  {3.5F, kLeaning.Mirrored()},
                  {5.8F, kLeaning.Mirrored()}});
}

AnimationClip WalkWithYoke() { return GaitClip({kWalkStride, Yoked(kWalking), 0, 0.008F}); }

AnimationClip SplitLogs() {
  constexpr Stance kResting = kBraced.Right({0.33F, 0.95F, 0.15F}, {60, 15, 0});
  constexpr Stance kFetching = kResting.Hips({-0.08F, -0.4F, -0.08F}, {38, -20, 0})
                                   .Chest(26, -12, 10)
                                   .Head(45, -35)
                                   .Left({-0.52F, 0.68F, 0.42F}, {0, -30, 0})
                                   .Right({0.3F, 0.95F, 0.42F}, {50, 15, 0});
  // The left hand comes down at 0.86 - 0.24 = 0.62 high and 0.8 + 0.08 = 0.88 ahead, just above
  // kChoppingBlockTop, where the log is to stand. A change to the hips here has to be made good in
  // the hand.
  constexpr Stance kPlacing = kResting.Hips({0, -0.24F, 0.08F}, {34, 12, 0})
                                  .Chest(20, 14)
                                  .Head(38)
                                  .Left({0, 0.86F, 0.8F}, {0, 0, 0})
                                  .Right({0.4F, 0.95F, 0.2F}, {55, 25, 0});
  constexpr Stance kStruck = kBraced.Hips({0, -0.2F, -0.06F}, {24, 0, 0})
                                 .Chest(20)
                                 .Head(36)
                                 .Wielding({0.01F, 0.98F, 0.58F}, {98, 0, 0});
  // The blade goes on for 0.08 after the blow and sinks deeper, as the wood gives way.
  constexpr Stance kThrough =
      kStruck.Hips({0, -0.26F, -0.07F}, {28, 0, 0}).Wielding({0.01F, 0.94F, 0.6F}, {108, 0, 0});
  // The cues follow the log's course: taken up at 0.9, set down at 2.1, split at 3.92 and cleared
  // at 5.9. The last must come before the loop starts over and another log is fetched.
  return Loop(6.2F, {{0, kResting},
                     {0.9F, kFetching, Ease::kFlow, "OpenHandLog"},
                     {1.5F, kResting.Chest(12).Head(25).Left({-0.24F, 1, 0.42F}, {0, 0, 0})},
                     {2.1F, kPlacing, Ease::kFlow, "OpenBigTreeRoot"},
                     {2.9F, kHefted},
                     {3.6F, kOverhead},
                     {3.78F, kFalling},
                     {3.92F, kStruck, Ease::kStrike, "Cutted"},
                     {4, kThrough},
                     {4.5F, kThrough},
                     {5.2F, kHefted},
                     {5.9F, kResting, Ease::kFlow, "CuttedLogReset"}});
}

AnimationClip Mine() {
  constexpr Stance kStruck =
      kBraced.Hips({0, -0.18F, 0}, {24, 0, 0}).Chest(22).Head(34).Wielding({0.02F, 0.98F, 0.6F}, {92, 0, 0});
  // After the blow the pick jumps up by 0.05, and is then pulled 0.1 towards the body to free it.
  // Both keys keep the bent back of kStruck, so he straightens only on the way to kHefted.
  return Loop(2.6F, {{0, kHefted},
                     {0.8F, kOverhead},
                     {1, kFalling},
                     {1.16F, kStruck, Ease::kStrike, "HitAxe"},
                     {1.28F, kStruck.Wielding({0.02F, 1.03F, 0.59F}, {84, 0, 0})},
                     {1.8F, kStruck.Wielding({0.03F, 0.96F, 0.5F}, {88, 0, 0})}});
}

AnimationClip ThrowDie() {
  constexpr Stance kHigh = kStanding.Chest(2, 8).Head(2, 12, -6).Right({0.26F, 1.48F, 0.26F}, {-25, -20, 0});
  constexpr Stance kLow = kHigh.Right({0.23F, 1.36F, 0.32F}, {5, -20, 0});
  constexpr Stance kDrawn = kStanding.Chest(8, 16).Head(22).Right({0.32F, 1.08F, 0.08F}, kPalmUp);
  // No hip shift is added here, since it would move the hand off kDiceRelease, the point where the
  // dice appear to leave it.
  constexpr Stance kLetGo = kStanding.Chest(18, -14).Head(28).Right(kDiceRelease, kPalmUp);
  // The shaking is kHigh and kLow in turn every 0.11, with the hand falling 0.12 each time. After
  // the throw he does not return to kStanding but ends bent forward a little, looking down at the
  // dice.
  return Once({{0, kStanding},
               {0.3F, kHigh},
               {0.41F, kLow},
               {0.52F, kHigh},
               {0.63F, kLow},
               {0.74F, kHigh},
               {1.02F, kDrawn},
               {1.22F, kLetGo, Ease::kStrike, "DiceOpenEvent"},
               {1.45F, kLetGo.Right({0.12F, 1.28F, 0.64F}, kPalmUp)},
               {2.2F, kStanding.Chest(14).Head(30).Hands({0.27F, 0.88F, 0.16F})},
               {3.2F, kStanding.Chest(8).Head(26)}});
}

AnimationClip BlowKiss() {
  constexpr Stance kPoised = kStanding.Hips({-0.05F, -0.02F, 0}, {0, 0, -5})
                                 .Chest(0, 0, 7)
                                 .Left({-0.2F, 1.02F, 0.04F}, {50, 40, -60}, 2);
  constexpr Stance kAtLips = kPoised.Head(4, 0, -8).Right({0.03F, 1.54F, 0.17F}, {-70, 0, -80});
  constexpr Stance kBlown = kPoised.Chest(9, -8, 5).Head(-8, 0, 5).Right({0.2F, 1.46F, 0.6F}, kPalmUp);
  // The hand rests at the lips from 0.7 to 1.1, and the cue falls at the end of that rest, just as
  // the kiss is sent off.
  return Once({{0, kStanding},
               {0.7F, kAtLips},
               {1.1F, kAtLips, Ease::kFlow, "kissSfx"},
               {1.55F, kBlown},
               {2.1F, kBlown.Right({0.32F, 1.4F, 0.52F}, kPalmUp)},
               {2.8F, kStanding}});
}

}  // namespace lanista::art::clips
