/*
 * Lists the rigid parts into which the human figure falls, with the size, mass and turning limits
 * of each. Lengths come from the rest pose in `kRest`, so most parts follow a change to the
 * skeleton, while the tops of chest and head are written out.
 */
#include "art/motion/ragdoll.h"

#include "art/motion/skeletons.h"

namespace lanista::art {

// The span points at static data and stays valid after the return. Left and right limits are
// mirror images, so roll from -90 to 15 on the left arm is -15 to 90 on the right, and both must
// change together. Elbows bend towards negative pitch and knees towards positive.
std::span<const RagdollPart> HumanRagdoll() {
  using namespace human;
  // clang-format off
  static constexpr RagdollPart kParts[] = {
      // bone          end                   radius  mass  least turn       most turn
      {kHips,          kRest[kSpine],        0.13F,  12},
      {kSpine,         kRest[kChest],        0.13F,  8,    {-20, -25, -20}, {45, 25, 20}},
      {kChest,         {0, 1.39F, 0},        0.14F,  10,   {-15, -25, -15}, {35, 25, 15}},
      {kHead,          {0, 1.69F, 0},        0.11F,  5,    {-40, -60, -30}, {45, 60, 30}},
      {kUpperArmLeft,  kRest[kForearmLeft],  0.06F,  4,    {-140, -60, -90}, {50, 60, 15}},
      {kForearmLeft,   kRest[kGripLeft],     0.05F,  3,    {-135, -30, -5}, {0, 30, 5}},
      {kUpperArmRight, kRest[kForearmRight], 0.06F,  4,    {-140, -60, -15}, {50, 60, 90}},
      {kForearmRight,  kRest[kGripRight],    0.05F,  3,    {-135, -30, -5}, {0, 30, 5}},
      {kThighLeft,     kRest[kShinLeft],     0.085F, 9,    {-95, -30, -40}, {25, 30, 8}},
      {kShinLeft,      kRest[kFootLeft],     0.07F,  6,    {0, -5, -3},     {120, 5, 3}},
      {kThighRight,    kRest[kShinRight],    0.085F, 9,    {-95, -30, -8},  {25, 30, 40}},
      {kShinRight,     kRest[kFootRight],    0.07F,  6,    {0, -5, -3},     {120, 5, 3}},
      {kGripLeft,      {},                   0,      2,    {},              {},             true},
      {kGripRight,     {},                   0,      2,    {},              {},             true},
  };
  // clang-format on
  return kParts;
}

}  // namespace lanista::art
