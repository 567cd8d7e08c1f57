/*
 * Builds what people do while they stand, sit, walk and run. Carrying lays a manner's hold over a
 * given body stance, and idles and walks share it, so that hands look the same in both. Idle picks
 * a scripted loop such as Selling, or hands a stance to Loitering, which adds shifts of weight and
 * glances. Talking and Drinking take the body as an argument, and so serve standing and seated
 * people alike.
 */
#include "art/motion/clips/clips.h"
#include "art/motion/clips/poses.h"

namespace lanista::art::clips {
namespace {

constexpr Vec3 kOnHip{0.21F, 1.02F, 0.04F};
constexpr Vec3 kOnHipAim{50, -40, 60};

// Changes the parts that a hold needs and leaves the rest of the stance alone. A manner without a
// case comes back unchanged, so Walk(Manner::kTalking) is a plain walk.
constexpr Stance Carrying(Stance stance, Manner manner) {
  switch (manner) {
    case Manner::kHandsBehind:
      return stance.Chest(-3).Hands({0.05F, 0.95F, -0.17F}, {90, -80, 0}, 1.2F);
    case Manner::kStaff:
      return Shielded(stance).Right({0.32F, 1.11F, 0.28F}, {0, 0, 0});
    case Manner::kArmed:
      return Shielded(stance).Right({0.31F, 0.85F, 0.04F}, {112, 10, 0});
    case Manner::kReading:
      return stance.Left({-0.13F, 1.2F, 0.32F}, {15, 25, 0});
    case Manner::kPraying:
      return stance.Head(18).Hands({0.035F, 1.27F, 0.27F}, {-50, -20, 0}, 0.4F);
    case Manner::kDejected:
      return stance.Chest(14).Head(24).Hands({0.06F, 0.9F, 0.19F}, {50, -40, 0});
    case Manner::kDrinking:
      return stance.Right({0.2F, 1.16F, 0.3F}, {0, -20, 0});
    case Manner::kFeeding:
      return stance.Left({-0.2F, 1.05F, 0.26F}, {0, 20, 0});
    default:
      return stance;
  }
}

// With the weight on one leg, and a glance aside.
Stance Leaning(Stance stance, float side, float glance = 0) {
  // These add to the stance where its own methods set values, so a lean keeps the turns already
  // there. A side of 1 with a glance of 24 moves the hips by 0.035 and rolls them by 3 degrees,
  // rolls the chest back by 4 and turns it by 3.6, and turns the head by 24.
  stance.hips.x += 0.035F * side;
  stance.hipsTurn.z += 3 * side;
  stance.chestTurn += Vec3(0, 0.15F * glance, -4 * side);
  stance.headTurn.y += glance;
  return stance;
}

// The shifting scales the lean and not the glances: at 0 a seated person keeps the hips still and
// still looks about.
AnimationClip Loitering(const Stance& stance, float shifting = 1) {
  return Loop(14, {{0, Leaning(stance, 0.7F * shifting)},
                   {2.6F, Leaning(stance, shifting)},
                   {3.4F, Leaning(stance, shifting, 24)},
                   {5, Leaning(stance, 0.8F * shifting, 27)},
                   {6.4F, Leaning(stance, -0.8F * shifting)},
                   {9.4F, Leaning(stance, -shifting)},
                   {10.2F, Leaning(stance, -shifting, -22)},
                   {11.6F, Leaning(stance, -0.8F * shifting, -25)},
                   {12.8F, Leaning(stance, 0.5F * shifting)}});
}

AnimationClip Talking(const Stance& rest) {
  // The gestures are variations of the rest given, so a seated talker keeps the seat. From point
  // to beat the hand drops by 0.1 and the head lifts, to stress a word.
  const Stance point = rest.Chest(5, -8).Head(4, -4).Right({0.24F, 1.24F, 0.4F}, kPalmUp);
  const Stance beat = point.Head(-3, -4).Right({0.3F, 1.14F, 0.36F}, kPalmUp);
  const Stance shrug = rest.Chest(-3).Head(-4, 0, 7).Hands({0.38F, 1.2F, 0.28F}, kPalmUp);
  return Loop(9, {{0, rest},
                  {0.7F, point},
                  {1.1F, beat},
                  {1.5F, point},
                  {2.1F, beat},
                  {2.9F, shrug},
                  {3.6F, shrug},
                  {4.5F, rest},
                  {5.6F, rest.Head(10)},
                  {6, rest},
                  {6.4F, rest.Head(9)},
                  {7.2F, point.Mirrored()},
                  {8.2F, rest.Head(0, 8)}});
}

AnimationClip Selling() {
  const Stance rest = kStanding.Hands({0.07F, 1.04F, 0.22F}, {20, -50, 0}, 0.5F);
  // The right hand moves by a few centimetres against the still left one, which reads as rubbing
  // hands.
  const Stance rub = rest.Right({0.05F, 1.07F, 0.27F}, {20, -50, 0}, 0.5F);
  const Stance show = rest.Chest(12, -12).Head(14, -10).Right({0.02F, 1.12F, 0.52F}, kPalmUp);
  const Stance shown = rest.Chest(8, 12).Head(0, 5).Right({0.55F, 1.16F, 0.36F}, kPalmUp);
  // Has the same lean and glance as the key before it in the loop, so he first looks at a
  // passer-by and then lifts the arm.
  const Stance hail = Leaning(rest, -1, -25).Left({-0.42F, 1.78F, 0.22F}, kFingersUp);
  const Stance wave = hail.Left({-0.28F, 1.8F, 0.2F}, kFingersUp);
  return Loop(13, {{0, rest},
                   {0.5F, rub},
                   {0.9F, rest},
                   {1.3F, rub},
                   {2.6F, Leaning(rest, 1, 20)},
                   {4, Leaning(rest, 1)},
                   {4.8F, show},
                   {6, shown},
                   {6.6F, shown},
                   {7.6F, rest},
                   {9.2F, Leaning(rest, -1, -25)},
                   {9.9F, hail},
                   {10.2F, wave},
                   {10.5F, hail},
                   {10.8F, wave},
                   {11.7F, rest}});
}

AnimationClip Drinking(const Stance& body) {
  // The manner is named outright because this also serves kSeatedDrinking, which has no hold in
  // Carrying.
  const Stance rest = Carrying(body, Manner::kDrinking);
  const Stance toast = rest.Chest(-2, -6).Head(-5).Right({0.24F, 1.52F, 0.46F}, {0, -10, 0});
  const Stance lips = rest.Chest(0).Right({0.07F, 1.52F, 0.2F}, {-20, -70, -10}, 0.6F);
  const Stance drain = rest.Chest(-7).Head(-24).Right({0.07F, 1.66F, 0.16F}, {0, -80, 70}, 1);
  // The keys pass through the lips both before and after the draught, so the cup goes to the mouth
  // and leaves it by the same way instead of cutting through the face.
  return Loop(10, {{0, rest},
                   {1.8F, rest.Head(3, 20)},
                   {3, rest.Head(0, 16)},
                   {3.8F, toast},
                   {4.3F, toast},
                   {5.1F, lips},
                   {5.8F, drain},
                   {6.6F, drain},
                   {7.1F, lips},
                   {7.9F, rest.Head(8)},
                   {9, rest.Head(0, -12)}});
}

AnimationClip Cheering() {
  const Stance low = kStanding.Hips({0, -0.08F, 0}).Chest(5).Hands({0.32F, 1.62F, 0.2F}, kFingersUp, 0.5F);
  // The heels come up and the hips rise by 0.04, so he stretches onto his toes without leaving the
  // ground.
  const Stance high = kStanding.Hips({0, 0.04F, 0})
                          .Chest(-8)
                          .Head(-15)
                          .Hands({0.38F, 2, 0.08F}, kFingersUp)
                          .Feet({0.12F, 0, 0}, 9, 25);
  // Brings down the left hand that Hands had raised, which leaves the right one up alone for the
  // second half of the loop.
  const Stance fist = high.Left({-0.28F, 1.2F, 0.2F}).Chest(-5, -10, 6);
  const Stance drawn = low.Left({-0.28F, 1.15F, 0.2F});
  return Loop(2.6F, {{0, low},
                     {0.3F, high},
                     {0.65F, low},
                     {0.95F, high},
                     {1.35F, drawn},
                     {1.6F, fist},
                     {1.9F, drawn},
                     {2.2F, fist}});
}

AnimationClip Clapping() {
  const Stance apart = kStanding.Head(-4).Hands({0.17F, 1.32F, 0.3F}, {-35, 10, 0});
  const Stance together = apart.Hips({0, -0.02F, 0}).Hands({0.035F, 1.32F, 0.33F}, {-35, -10, 0});
  // The hands close in 0.17 s, eased as a strike, and take the remaining 0.25 s to open.
  return Loop(0.42F, {{0, apart}, {0.17F, together, Ease::kStrike}});
}

AnimationClip Feeding() {
  const Stance rest = Carrying(kStanding, Manner::kFeeding).Chest(10).Head(22);
  // The right hand reaches over to -0.1, near the left one that holds the feed, and the gaze goes
  // with it.
  const Stance dip = rest.Chest(14, -16).Head(32, -15).Right({-0.1F, 1.1F, 0.3F}, {40, -60, 0}, 0.6F);
  // The hand then sweeps out to 0.5 and on to 0.55 while it sinks, which spreads the throw.
  const Stance cast = Leaning(rest, 1).Chest(14, 14).Head(20, 14).Right({0.5F, 1.05F, 0.48F}, kPalmUp);
  return Loop(
      3.6F,
      {{0, rest}, {0.8F, dip}, {1.3F, dip}, {1.8F, cast}, {2.3F, cast.Right({0.55F, 1, 0.3F}, kPalmUp)}});
}

AnimationClip Reading() {
  const Stance read = Carrying(kStanding, Manner::kReading).Chest(4).Head(24, -12);
  const Stance ponder = Leaning(read, 1).Head(-6, 14).Right({0.04F, 1.48F, 0.17F}, {-70, -40, 0});
  // The eyes follow the lines: the head turns from -12 to 2 degrees in 1.6 s and flicks back in
  // 0.4 s. The pitch grows from 24 to 28 on the way, as each line is lower on the page.
  return Loop(10.5F, {{0, read},
                      {1.6F, read.Head(25, 2)},
                      {2, read.Head(27, -12)},
                      {3.8F, read.Head(28, 2)},
                      {5, ponder},
                      {7.4F, ponder.Head(-2, 4)},
                      {8.6F, read.Head(22, -4)}});
}

}  // namespace

AnimationClip Idle(Manner manner) {
  switch (manner) {
    case Manner::kArmsCrossed:
      // Each hand lies across the middle on the other side, the right one 0.06 higher, so that the
      // forearms cross without running into each other.
      return Loitering(kStanding.Chest(-3)
                           .Feet({0.17F, 0, 0}, 14)
                           .Right({-0.13F, 1.25F, 0.19F}, {0, -100, 0}, 0.8F)
                           .Left({0.13F, 1.19F, 0.2F}, {0, 100, 0}, 0.8F));
    case Manner::kHandsOnHips:
      return Loitering(kStanding.Chest(-4).Feet({0.16F, 0, 0}, 14).Hands(kOnHip, kOnHipAim, 2));
    case Manner::kTalking:
      return Talking(kStanding);
    case Manner::kSelling:
      return Selling();
    case Manner::kStaff:
      // Leans by less than a third of the usual, as the staff stands on the ground and would be
      // seen to slide.
      return Loitering(Carrying(kStanding, manner), 0.3F);
    case Manner::kReading:
      return Reading();
    case Manner::kSittingOnGround:
      // No shifting of weight, which would drag a sitting body across its seat.
      return Loitering(kOnTheGround, 0);
    case Manner::kSeated:
      return Loitering(kSeated, 0);
    case Manner::kSeatedTalking:
      return Talking(kSeated);
    case Manner::kSeatedDrinking:
      return Drinking(kSeated);
    case Manner::kDrinking:
      return Drinking(kStanding);
    case Manner::kCheering:
      return Cheering();
    case Manner::kClapping:
      return Clapping();
    case Manner::kFeeding:
      return Feeding();
    default:
      // Takes in the manners that are no more than a hold, such as kHandsBehind, kArmed, kPraying
      // and kDejected.
      return Loitering(Carrying(kStanding, manner));
  }
}

AnimationClip Walk(Manner manner) {
  Stance carriage = Carrying(kWalking, manner);
  // Lifted clear of the ground.
  if (manner == Manner::kStaff) carriage.right.at.y += 0.1F;
  // The values go by position: stride, carriage, arm swing and bob. Reordering the fields of that
  // type would change the gait without an error.
  return GaitClip({kWalkStride, carriage, 0.16F, 0.014F});
}

AnimationClip Run() {
  constexpr Stance kRunning = Stance{}
                                  .Hips({0, -0.06F, 0.06F}, {9, 0, 0})
                                  .Chest(3)
                                  .Right({0.29F, 1.06F, 0.14F})
                                  .Left({-0.32F, 1.08F, 0.18F}, {5, -35, 0})
                                  .Feet({0.08F, 0, -0.08F}, 3);
  // Covers 2.1 m in a cycle. The planted share is well under a half, against 0.52 in the guarded
  // walk, so there are moments with both feet in the air. The last value is the heel lift.
  return GaitClip(
      {{.speed = 3, .period = 0.7F, .planted = 0.35F, .lift = 0.24F}, kRunning, 0.21F, -0.03F, 48});
}

}  // namespace lanista::art::clips
