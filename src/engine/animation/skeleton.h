#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace lanista {

constexpr size_t kMaxBones = 32;
constexpr int kNoBone = -1;

// At rest no bone is rotated, so a mesh is modelled straight in the figure's own space.
struct Skeleton {
  struct Bone {
    // A parent always comes before its children.
    int parent = kNoBone;
    // Where the joint lies at rest, in the figure's space.
    Vec3 rest{0};
  };

  std::vector<Bone> bones;
  // The bones that turn when the figure looks at something.
  int neck = kNoBone;
  int head = kNoBone;

  Vec3 Rest(int bone) const { return bones[size_t(bone)].rest; }
};

// How far each bone is from rest, in its parent's space.
struct Pose {
  struct Bone {
    Quat rotation = kNoRotation;
    Vec3 shift{0};
    // Scales only what this bone itself carries: a clip puts a held thing away by shrinking it.
    float size = 1;
  };

  std::array<Bone, kMaxBones> bones;

  Bone& operator[](int bone) { return bones[size_t(bone)]; }
  const Bone& operator[](int bone) const { return bones[size_t(bone)]; }
  void BlendTowards(const Pose& other, float weight);
};

}  // namespace lanista
