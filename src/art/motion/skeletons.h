#pragma once

#include "engine/animation/skeleton.h"

// Every figure stands on the origin facing +Z, so its left side is -X.
//
// Whatever is held is modelled upright with the origin inside the fist: +Y runs out of the thumb side (a
// blade, a spear's point, a tool's head, the top of a shield or cup) and +Z out of the knuckles (the cutting
// edge, a hammer's face, the front of a shield). It is then laid into the hand:
//   pen.OnBone(human::kGripRight).At(human::kRest[human::kGripRight]).Rotated(kGripRotation)
// A second hand takes a long handle 0.3 below the first. A load on the shoulders is bound to the chest.
namespace lanista::art {

// At rest the thumb points forward and the knuckles down.
constexpr Quat kGripRotation{0.70710678F, 0.70710678F, 0, 0};

// 1.8 tall, with the arms hanging a little out from the body and the palms towards the thighs.
namespace human {

// clang-format off
enum Bone : uint8_t {
  kHips, kSpine, kChest, kNeck, kHead,
  kUpperArmLeft, kForearmLeft, kHandLeft, kGripLeft, kThighLeft, kShinLeft, kFootLeft,
  kUpperArmRight, kForearmRight, kHandRight, kGripRight, kThighRight, kShinRight, kFootRight,
  kBoneCount
};

// A bone's joint is at its upper end: shoulder, elbow, wrist, hip, knee, ankle. Toes end 0.17 ahead.
constexpr std::array<Vec3, kBoneCount> kRest{{
    {0, 0.97F, 0}, {0, 1.08F, 0}, {0, 1.26F, 0}, {0, 1.5F, 0}, {0, 1.57F, 0},
    {-0.21F, 1.44F, 0}, {-0.25F, 1.14F, 0}, {-0.285F, 0.88F, 0}, {-0.29F, 0.81F, 0},
    {-0.1F, 0.93F, 0}, {-0.1F, 0.51F, 0}, {-0.1F, 0.08F, 0},
    {0.21F, 1.44F, 0}, {0.25F, 1.14F, 0}, {0.285F, 0.88F, 0}, {0.29F, 0.81F, 0},
    {0.1F, 0.93F, 0}, {0.1F, 0.51F, 0}, {0.1F, 0.08F, 0},
}};
// clang-format on

// Added to a bone of the left side, gives the same bone of the right.
constexpr int kLeftToRight = kUpperArmRight - kUpperArmLeft;

}  // namespace human

const Skeleton& HumanSkeleton();

// Legs are straight at rest: the upper bone starts at shoulder or hip, the lower at the knee and ends on the
// ground. The tail hangs from its joint.
namespace quadruped {

// clang-format off
enum Bone : uint8_t {
  kBody, kNeck, kHead, kTail,
  kFrontUpperLeft, kFrontLowerLeft, kFrontUpperRight, kFrontLowerRight,
  kHindUpperLeft, kHindLowerLeft, kHindUpperRight, kHindLowerRight,
  kBoneCount
};
// clang-format on

enum class Species : uint8_t { kCow, kSheep, kCamel };

struct Build {
  Vec3 body, neck, head, tail;
  // The right shoulder. The left one mirrors it, and the hips lie as far behind the middle.
  Vec3 shoulder;
};

constexpr std::array<Build, 3> kBuilds{{
    {{0, 1, 0}, {0, 1.05F, 0.65F}, {0, 1.2F, 1.05F}, {0, 1.28F, -0.8F}, {0.22F, 0.84F, 0.52F}},
    {{0, 0.56F, 0}, {0, 0.6F, 0.34F}, {0, 0.76F, 0.54F}, {0, 0.68F, -0.46F}, {0.13F, 0.44F, 0.28F}},
    {{0, 1.5F, 0}, {0, 1.45F, 0.7F}, {0, 2.1F, 1.35F}, {0, 1.65F, -0.85F}, {0.22F, 1.3F, 0.55F}},
}};

constexpr const Build& BuildOf(Species species) { return kBuilds[size_t(species)]; }

}  // namespace quadruped

const Skeleton& QuadrupedSkeleton(quadruped::Species species);

namespace chicken {

enum Bone : uint8_t { kBody, kNeck, kHead, kTail, kWingLeft, kWingRight, kLegLeft, kLegRight, kBoneCount };

// clang-format off
constexpr std::array<Vec3, kBoneCount> kRest{{
    {0, 0.25F, 0}, {0, 0.29F, 0.1F}, {0, 0.41F, 0.14F}, {0, 0.29F, -0.13F},
    {-0.1F, 0.31F, 0.05F}, {0.1F, 0.31F, 0.05F}, {-0.045F, 0.17F, 0}, {0.045F, 0.17F, 0},
}};
// clang-format on

}  // namespace chicken

const Skeleton& ChickenSkeleton();

// The player's own arms, in the camera's space. At rest they hang exactly like a person's, out of sight, with
// the eyes at the origin, so the same arm model and the same grip serve for both.
namespace arms {

// clang-format off
enum Bone : uint8_t {
  kUpperArmLeft, kForearmLeft, kHandLeft, kGripLeft,
  kUpperArmRight, kForearmRight, kHandRight, kGripRight,
  kBoneCount
};
// clang-format on

// Added to a person's rest position, gives the one here.
constexpr Vec3 kFromHuman{0, -1.68F, 0};

}  // namespace arms

const Skeleton& ArmsSkeleton();

}  // namespace lanista::art
