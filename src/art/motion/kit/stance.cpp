/*
 * Solves a stance, given as places and turns of hips, hands and feet, into bone rotations. `Solve`
 * works from the hips outwards: it lowers them until the legs reach, lays the legs, bends the back
 * and neck, and lays the arms from the turned chest. Arms and legs share `Reach`, which works in
 * the figure's space, so each result is multiplied by the inverse of its parent's rotation before
 * it goes into the pose.
 */
#include "art/motion/kit/stance.h"

#include <algorithm>

#include "art/motion/skeletons.h"

namespace lanista::art {
namespace {

using namespace human;

constexpr float kWristBend = 36;
constexpr float kSlackDroop = 24;
constexpr float kHandleSpan = 0.3F;
constexpr Vec3 kBallOfFoot{0, 0, 0.13F};
// A limb that locks straight snaps.
constexpr float kStraightest = 0.998F;

// From a bone's joint to the next in `kRest`, so it suits only bones whose child directly follows
// them.
Vec3 Span(int bone) { return kRest[size_t(bone) + 1] - kRest[size_t(bone)]; }

// The rotations of a limb's two bones in the figure's space.
struct Limb {
  Quat upper;
  Quat lower;
};

// Reaches from the joint of bone `upper` as near to `reach` as it can, with the middle joint towards `bend`.
Limb Reach(int upper, Vec3 reach, Vec3 bend, bool bendsForward) {
  const float a = Length(Span(upper));
  const float b = Length(Span(upper + 1));
  const float distance = std::clamp(Length(reach), 0.1F, (a + b) * kStraightest);
  const Vec3 way = Normalized(reach);
  const Vec3 out = Normalized(bend - way * glm::dot(bend, way));
  // The law of cosines gives how far along the line the middle joint lies. With both bones 0.4 and
  // a distance of 0.6 it is 0.3 along and about 0.26 out.
  const float along = (a * a - b * b + distance * distance) / (2 * distance);
  const Vec3 middle = way * along + out * std::sqrt(std::max(a * a - along * along, 0.0F));
  // The order of the product depends on which way the joint bends, so that a hanging limb has its
  // hinge along `kRight` for knee and elbow alike. `lay` assumes that axis at rest, and the wrong
  // order would twist the bones half round.
  const Vec3 hinge = bendsForward ? glm::cross(out, way) : glm::cross(way, out);
  const auto lay = [&](int bone, Vec3 direction) {
    return LookRotation(direction, hinge) * Inverse(LookRotation(Span(bone), kRight));
  };
  return {lay(upper, middle), lay(upper + 1, way * distance - middle)};
}

Vec3 Ankle(const Stance::Foot& foot) {
  // With the heel lifted the foot turns about its ball, so the ankle rises and moves while the
  // toes stay. Otherwise it turns about the sole under the ankle.
  const Vec3 pivot = foot.turn.x > 0 ? kBallOfFoot : Vec3(0);
  return foot.at + Yaw(foot.turn.y) * pivot + Euler(foot.turn) * (kUp * kRest[kFootLeft].y - pivot);
}

// How far the hips must sink for the leg to reach its foot.
float Shortfall(int thigh, Vec3 hip, const Stance::Foot& foot) {
  const float leg = (Length(Span(thigh)) + Length(Span(thigh + 1))) * kStraightest;
  const Vec3 reach = hip - Ankle(foot);
  // With a leg of 0.85 and a foot 0.4 away on the flat, the hip can be 0.75 above the ankle; at
  // 0.8 the shortfall is 0.05. It is negative when the leg has length to spare. The floor of 0.2
  // limits the sinking when a foot is too far off to reach at all.
  return reach.y - std::sqrt(std::max(leg * leg - glm::dot(Flat(reach), Flat(reach)), 0.2F));
}

void SolveLeg(Pose& pose, int thigh, Vec3 hip, Quat hips, const Stance::Foot& foot) {
  const Vec3 reach = Ankle(foot) - hip;
  // The foot counts twice as much as the hips, so the knee points mostly where the toes do.
  const Vec3 across = hips * kRight + Yaw(foot.turn.y) * kRight * 2.0F;
  const Limb leg = Reach(thigh, reach, glm::cross(reach, across), true);
  pose[thigh].rotation = Inverse(hips) * leg.upper;
  pose[thigh + 1].rotation = Inverse(leg.upper) * leg.lower;
  pose[thigh + 2].rotation = Inverse(leg.lower) * Euler(foot.turn);
}

// The hand's rotation, as near to `wanted` as the wrist bends. The grip makes up the rest.
Quat WithinWristBend(Quat wanted, Quat forearm) {
  const Vec3 knuckles = wanted * -kUp;
  const Vec3 straight = forearm * -kUp;
  const float excess = Degrees(std::acos(std::clamp(glm::dot(knuckles, straight), -1.0F, 1.0F))) - kWristBend;
  // A bend of 50 degrees is turned back by 14, to the limit of 36.
  return excess > 0 ? AngleAxis(excess, Normalized(glm::cross(knuckles, straight))) * wanted : wanted;
}

void SolveArm(Pose& pose, int upperArm, Vec3 reach, Quat chest, const Stance::Hand& hand) {
  const float side = kRest[size_t(upperArm)].x > 0 ? 1 : -1;
  // The cross product puts the elbow behind a hanging arm and below one that reaches forward. The
  // second term swings it outwards, by side.
  const Vec3 bend = glm::cross(chest * kRight, Normalized(reach)) +
                    chest * Vec3(side * (0.35F + hand.flare), -0.25F, -0.15F);
  const Vec3 fist = Span(upperArm + 2);
  // The wrist's place depends on the hand's turn, and that on the forearm's: a first guess settles both.
  const Quat forearm = Reach(upperArm, reach - Normalized(reach) * Length(fist), bend, false).lower;
  const Quat grip =
      Slerp(forearm * AngleAxis(kSlackDroop, kRight), Euler(hand.aim) * Inverse(kGripRotation), hand.firm);
  const Quat wrist = WithinWristBend(grip, forearm);
  const Limb arm = Reach(upperArm, reach - wrist * fist, bend, false);
  pose[upperArm].rotation = Inverse(chest) * arm.upper;
  pose[upperArm + 1].rotation = Inverse(arm.upper) * arm.lower;
  pose[upperArm + 2].rotation = Inverse(arm.lower) * wrist;
  pose[upperArm + 3].rotation = Inverse(wrist) * grip;
}

}  // namespace

Stance Stance::Mirrored() const {
  const auto hand = [](Hand h) { return Hand{Across(h.at), AcrossTurn(h.aim), h.firm, h.flare}; };
  const auto foot = [](Foot f) { return Foot{Across(f.at), AcrossTurn(f.turn)}; };
  // Listed in the order of the fields of `Stance`, with left and right exchanged. A new field
  // needs its place here too.
  return {Across(hips),
          AcrossTurn(hipsTurn),
          AcrossTurn(chestTurn),
          AcrossTurn(headTurn),
          hand(right),
          hand(left),
          foot(rightFoot),
          foot(leftFoot),
          twoHanded,
          stowed};
}

void Stance::Solve(Pose& pose) const {
  const Quat pelvis = Euler(hipsTurn);
  Vec3 shift = hips;
  const auto hip = [&](Bone thigh) { return kRest[kHips] + shift + pelvis * (kRest[thigh] - kRest[kHips]); };
  // `hip` reads `shift` by reference, so the legs below are solved from the lowered hips. The
  // worse of the two shortfalls counts, and the other knee bends more.
  shift.y -= std::max({0.0F, Shortfall(kThighLeft, hip(kThighLeft), leftFoot),
                       Shortfall(kThighRight, hip(kThighRight), rightFoot)});
  pose[kHips] = {pelvis, shift};
  SolveLeg(pose, kThighLeft, hip(kThighLeft), pelvis, leftFoot);
  SolveLeg(pose, kThighRight, hip(kThighRight), pelvis, rightFoot);

  const Quat half = Euler(chestTurn * 0.5F);
  const Quat chest = pelvis * half * half;
  // Half of what the head must turn relative to the chest. Neck and head each take it, and
  // together they make the whole.
  const Quat gaze = Slerp(kNoRotation, Inverse(chest) * Euler(headTurn), 0.5F);
  pose[kSpine].rotation = pose[kChest].rotation = half;
  pose[kNeck].rotation = pose[kHead].rotation = gaze;

  // `shift` is left out because hands are given as if the hips had not moved. Adding it would hold
  // the hands in place while the body sank.
  const Vec3 chestJoint = kRest[kHips] + pelvis * Span(kHips) + pelvis * half * Span(kSpine);
  const auto shoulder = [&](Bone upperArm) { return chestJoint + chest * (kRest[upperArm] - kRest[kChest]); };
  const Hand helping{Lerp(left.at, right.at - Euler(right.aim) * kUp * kHandleSpan, twoHanded),
                     Lerp(left.aim, right.aim, twoHanded), Lerp(left.firm, 1.0F, twoHanded), left.flare};
  SolveArm(pose, kUpperArmLeft, helping.at - shoulder(kUpperArmLeft), chest, helping);
  SolveArm(pose, kUpperArmRight, right.at - shoulder(kUpperArmRight), chest, right);
  // The grips shrink to nothing by the time `stowed` is 0.25.
  pose[kGripLeft].size = pose[kGripRight].size = 1 - SmoothStep(4 * stowed);
}

}  // namespace lanista::art
