/*
 * Holds the walking stride and the stances that clips share, as compile-time constants. A clip
 * derives its own keys by chaining calls, each of which replaces one part of a copy and leaves the
 * rest, so a change here reaches the derived stances that do not override that part. Hand
 * positions travel with the hips' shift, while foot positions stay fixed to the ground.
 */
#pragma once

#include "art/motion/kit/gait.h"
#include "art/motion/kit/keyframes.h"

// What several families of clips start from.
namespace lanista::art::clips {

// With 0.6 of the period planted, both feet are down together for a tenth of it, twice in each
// cycle.
constexpr Stride kWalkStride{.speed = 1, .period = 1.12F, .planted = 0.6F, .lift = 0.06F};
constexpr Stance kWalking = Stance{}.Hips({0, -0.017F, 0.02F}, {2, 0, 0}).Feet({0.09F, 0, -0.02F}, 5);

// Shield side forward, knees bent, the point towards the foe.
constexpr Stance kGuard = Stance{}
                              .Hips({0, -0.11F, 0}, {8, 28, 0})
                              .Chest(6, -8)
                              .Head(4)
                              .Left({-0.15F, 1.22F, 0.46F}, {-4, -8, 0})
                              .Right({0.34F, 1.1F, 0.2F}, {58, -10, 0})
                              .LeftFoot({-0.16F, 0, 0.26F}, 5)
                              .RightFoot({0.2F, 0, -0.27F}, 45);

// Keeps a shield upright at the side.
constexpr Stance Shielded(const Stance& stance) { return stance.Left({-0.33F, 0.9F, 0.11F}, {10, -62, 0}); }

constexpr Stance kSeated = Stance{}
                               .Hips({0, -0.42F, -0.02F})
                               .Chest(8)
                               .Hands({0.17F, 1.06F, 0.3F}, kPalmDown)
                               .Feet({0.16F, 0, 0.4F}, 12);

constexpr Stance kOnTheGround = Stance{}
                                    .Hips({0, -0.83F, 0}, {-15, 0, 0})
                                    .Chest(35)
                                    .Head(12)
                                    .Hands({0.15F, 1.3F, 0.42F}, kPalmDown, 0.5F)
                                    .Feet({0.18F, 0, 0.55F}, 15);

// The hips' drop carries the hands along: 0.92 - 0.85 leaves them 0.07 above the ground. The
// head's pitch counts from upright, not from the chest, hence -82 beside the hips' -90.
constexpr Stance kOnTheBack = Stance{}
                                  .Hips({0, -0.85F, 0}, {-90, 0, 0})
                                  .Head(-82)
                                  .Hands({0.33F, 0.92F, 0.1F}, {90, 0, 0}, 3)
                                  .Feet({0.15F, 0, 0.87F}, 15, -60);

}  // namespace lanista::art::clips
