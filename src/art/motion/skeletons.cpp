/*
 * Builds the skeletons as flat lists of bones, each with the index of its parent and its joint in
 * the rest pose. `AddChain` does the appending and the makers call it in a fixed order. That order
 * matters, because other code finds bones by number. Each skeleton is made at the first call for
 * it and then shared by reference.
 */
#include "art/motion/skeletons.h"

namespace lanista::art {
namespace {

// Each bone hangs from the one before it.
void AddChain(Skeleton& skeleton, int parent, std::initializer_list<Vec3> joints) {
  for (Vec3 joint : joints) {
    skeleton.bones.push_back({parent, joint});
    // The bone just added becomes the parent of the next, so a parent comes before its children in
    // the list.
    parent = int(skeleton.bones.size()) - 1;
  }
}

void AddArm(Skeleton& skeleton, int parent, size_t shoulder, Vec3 shift) {
  const auto joint = [&](size_t i) { return human::kRest[shoulder + i] + shift; };
  AddChain(skeleton, parent, {joint(0), joint(1), joint(2), joint(3)});
}

Skeleton MakeHuman() {
  using namespace human;
  Skeleton skeleton{.neck = kNeck, .head = kHead};
  AddChain(skeleton, kNoBone, {kRest[kHips], kRest[kSpine], kRest[kChest], kRest[kNeck], kRest[kHead]});
  // Five bones of the trunk take 0 to 4, then each side adds four for the arm and three for the
  // leg. The left arm starts at 5 and the right at 12, so `kLeftToRight` has to be 7.
  for (size_t side : {0, kLeftToRight}) {
    AddArm(skeleton, kChest, kUpperArmLeft + side, Vec3(0));
    AddChain(skeleton, kHips, {kRest[kThighLeft + side], kRest[kShinLeft + side], kRest[kFootLeft + side]});
  }
  return skeleton;
}

Skeleton MakeQuadruped(const quadruped::Build& build) {
  using namespace quadruped;
  Skeleton skeleton{.neck = kNeck, .head = kHead};
  AddChain(skeleton, kNoBone, {build.body, build.neck, build.head});
  AddChain(skeleton, kBody, {build.tail});
  for (Vec3 corner : {Vec3(-1, 1, 1), Vec3(1, 1, 1), Vec3(-1, 1, -1), Vec3(1, 1, -1)}) {
    const Vec3 top = build.shoulder * corner;
    // The legs come in the order front left, front right, back left, back right. Each has a second
    // joint straight below the first, at half its height.
    AddChain(skeleton, kBody, {top, top * Vec3(1, 0.5F, 1)});
  }
  return skeleton;
}

Skeleton MakeChicken() {
  using namespace chicken;
  Skeleton skeleton{.neck = kNeck, .head = kHead};
  AddChain(skeleton, kNoBone, {kRest[kBody], kRest[kNeck], kRest[kHead]});
  // The tail and all bones after it hang directly from the body, so a bone that needs another
  // parent cannot simply be added to the end of the enumeration.
  for (size_t bone = kTail; bone < kBoneCount; ++bone) AddChain(skeleton, kBody, {kRest[bone]});
  return skeleton;
}

Skeleton MakeArms() {
  Skeleton skeleton;
  // There is no chest here, so both upper arms are roots. The left arm takes bones 0 to 3 and the
  // right 4 to 7.
  AddArm(skeleton, kNoBone, human::kUpperArmLeft, arms::kFromHuman);
  AddArm(skeleton, kNoBone, human::kUpperArmRight, arms::kFromHuman);
  return skeleton;
}

}  // namespace

const Skeleton& HumanSkeleton() {
  static const Skeleton skeleton = MakeHuman();
  return skeleton;
}

const Skeleton& QuadrupedSkeleton(quadruped::Species species) {
  using quadruped::kBuilds;
  static const std::array skeletons{MakeQuadruped(kBuilds[0]), MakeQuadruped(kBuilds[1]),
                                    MakeQuadruped(kBuilds[2])};
  // The species is the index, so its values must keep to the order of `kBuilds`.
  return skeletons[size_t(species)];
}

const Skeleton& ChickenSkeleton() {
  static const Skeleton skeleton = MakeChicken();
  return skeleton;
}

const Skeleton& ArmsSkeleton() {
  static const Skeleton skeleton = MakeArms();
  return skeleton;
}

}  // namespace lanista::art
