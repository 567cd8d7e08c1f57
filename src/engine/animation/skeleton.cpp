/*
 * Blends one pose into another, bone by bone, over all kMaxBones slots, however few of them a
 * skeleton uses.
 */
#include "engine/animation/skeleton.h"

namespace lanista {

void Pose::BlendTowards(const Pose& other, float weight) {
  for (size_t i = 0; i < kMaxBones; ++i) {
    bones[i].rotation = Slerp(bones[i].rotation, other.bones[i].rotation, weight);
    bones[i].shift = Lerp(bones[i].shift, other.bones[i].shift, weight);
    bones[i].size = Lerp(bones[i].size, other.bones[i].size, weight);
  }
}

}  // namespace lanista
