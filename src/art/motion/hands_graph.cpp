/*
 * Builds the graph for the arms seen from the player's own eyes. Hand positions are given in the
 * camera's space, Seen turns them into those of a whole person, the usual stances and keys are
 * solved on that person, and OnArms copies the arm bones over to the arms' own skeleton.
 * HandsGraph ties the resulting clips to triggers and to the boolean "run". The shoulder shift is
 * taken off in Seen and put back in OnArms, so the two must stay in step.
 */
#include "art/motion/graphs.h"
#include "art/motion/kit/graph_builder.h"
#include "art/motion/kit/keyframes.h"

namespace lanista::art {
namespace {

// Brings the elbows into reach of the picture while the shoulders stay out of it.
constexpr Vec3 kShoulderShift{0, -0.04F, 0.14F};

// From the camera's space to that of a person who stands behind it.
constexpr Vec3 Seen(float x, float y, float z) {
  // A hand asked for 0.3 ahead is solved at 0.3 - 0.14 = 0.16, and the shifted shoulder then
  // carries it forward to 0.3.
  return {x, y - arms::kFromHuman.y - kShoulderShift.y, z - kShoulderShift.z};
}

constexpr Stance kLowered = Stance{}.Hands(Seen(0.3F, -0.72F, 0.3F));

constexpr Stance kBucket = kLowered.Right(Seen(0.4F, -0.2F, 0.62F), {0, -10, 0});
constexpr Stance kRod = kLowered.Right(Seen(0.27F, -0.27F, 0.56F), {58, -10, 0});
constexpr Stance kSack = kLowered.Right(Seen(0.36F, -0.17F, 0.64F), {0, -15, 0});
constexpr Stance kSmallThing = kLowered.Right(Seen(0.23F, -0.2F, 0.52F), {12, -20, 0});

// Plays a person's clip on his arms alone.
AnimationClip OnArms(AnimationClip clip) {
  // The clip's own function is moved into the new one, which calls it first. Length, looping and
  // the rest of the clip stay as they were.
  clip.bones = [whole = std::move(clip.bones)](float time, const Cues& cues, Pose& pose) {
    Pose person;
    whole(time, cues, person);
    // Uses kUpperArmRight as the number of bones in one arm. That holds while the left arm fills
    // the indices from 0 up to it, and the right arm follows in the same order as on the human
    // skeleton.
    for (int i = 0; i < arms::kUpperArmRight; ++i) {
      pose[arms::kUpperArmLeft + i] = person[human::kUpperArmLeft + i];
      pose[arms::kUpperArmRight + i] = person[human::kUpperArmRight + i];
    }
    // Set after the copying, which would otherwise overwrite it.
    pose[arms::kUpperArmLeft].shift = pose[arms::kUpperArmRight].shift = kShoulderShift;
  };
  return clip;
}

// Brought up from below the picture, a little too far.
AnimationClip Take(const Stance& held, const char* whenHeld = nullptr) {
  // The rod, held at -0.27 high and 0.56 ahead, starts from -0.67 and 0.41, rises to -0.25 and
  // settles back at -0.27.
  const Stance below = held.Right(held.right.at - Vec3(0, 0.4F, 0.15F), held.right.aim + Vec3(25, 0, 0));
  return OnArms(Once({{0, below},
                      {0.25F, held.Right(held.right.at + kUp * 0.02F, held.right.aim)},
                      {0.45F, held, Ease::kFlow, whenHeld}}));
}

AnimationClip Pumping() {
  constexpr Stance kRightUp =
      kLowered.Right(Seen(0.2F, -0.22F, 0.52F), {-25, -25, 10}).Left(Seen(-0.3F, -0.55F, 0.25F), {20, 0, 0});
  // The mirrored stance at half the period swaps the arms, so one goes down as the other comes up.
  return OnArms(Loop(0.62F, {{0, kRightUp}, {0.31F, kRightUp.Mirrored()}}));
}

AnimationClip Splash() {
  constexpr Stance kFlung = kLowered.Right(Seen(0.14F, -0.06F, 0.74F), {85, -8, 0});
  // Starts and ends on kBucket, where taking up the bucket ends too, so the hand does not jump.
  // The water leaves at 0.45, and the bucket tips on a little further before it comes back.
  return OnArms(Once({{0, kBucket},
                      {0.25F, kLowered.Right(Seen(0.4F, -0.24F, 0.48F), {-20, 0, 0})},
                      {0.45F, kFlung, Ease::kStrike, "BucketHit"},
                      {0.65F, kFlung.Right(Seen(0.14F, -0.08F, 0.74F), {100, -8, 0})},
                      {1.1F, kBucket, Ease::kFlow, "BucketHitableOn"}}));
}

AnimationClip Cast() {
  // The rod swings from 25 degrees back to 80 forward in 0.2, then eases to 72 and returns to its
  // held position.
  return OnArms(Once({{0, kRod},
                      {0.35F, kLowered.Right(Seen(0.34F, -0.02F, 0.42F), {-25, 5, 0})},
                      {0.55F, kLowered.Right(Seen(0.2F, -0.24F, 0.68F), {80, -8, 0}), Ease::kStrike},
                      {0.72F, kLowered.Right(Seen(0.21F, -0.27F, 0.67F), {72, -8, 0})},
                      {1.15F, kRod}}));
}

AnimationClip Drink() {
  constexpr Stance kTipped = kLowered.Right(Seen(0.06F, -0.1F, 0.3F), {-62, -15, 0}, 0.8F);
  // The bottle tips further with each key at the mouth, by 25, 62 and 78 degrees. The last key
  // swings it out to the side, as if to throw it away.
  return OnArms(Once({{0, kLowered.Right(Seen(0.26F, -0.5F, 0.42F), {0, -20, 0})},
                      {0.35F, kSmallThing},
                      {0.8F, kLowered.Right(Seen(0.07F, -0.18F, 0.32F), {-25, -15, 0}, 0.5F)},
                      {1.25F, kTipped},
                      {1.6F, kTipped.Right(Seen(0.06F, -0.07F, 0.3F), {-78, -15, 0}, 0.8F)},
                      {2, kSmallThing},
                      {2.15F, kLowered.Right(Seen(0.42F, -0.2F, 0.6F), {40, 20, -20})}}));
}

}  // namespace

GraphPtr HandsGraph() {
  GraphBuilder graph(OnArms(Once({{0, kLowered}})));
  graph.State("run", Pumping()).Switch("run", "idle", "run");
  // A splash cut short by dropping or filling the bucket never reports its end, so taking it up does too.
  graph.Action("bucket", Take(kBucket, "BucketHitableOn"), 0.1F);
  graph.Action("rod", Take(kRod), 0.1F).Action("sack", Take(kSack), 0.1F);
  graph.Action("syringe", Take(kSmallThing), 0.1F).Action("bottle", Take(kSmallThing), 0.1F);
  // Of these three only the drink names "idle" to follow it, as it ends with an empty hand out to
  // the side. The other two end on the pose in which the bucket or rod is held.
  graph.Action("buckethit", Splash(), 0.1F)
      .Action("rodhit", Cast(), 0.1F)
      .Action("drink", Drink(), 0.1F, "idle");
  return graph.Recall("reset", "idle", {"run"}, 0.25F).Build();
}

}  // namespace lanista::art
