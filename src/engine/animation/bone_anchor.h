#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

class Rig;

// Keeps its object at a bone of a rig, raised by an offset in the world, so that what hangs from it follows
// the body as it leans and lunges rather than the spot it stands on.
//   marker.Add<BoneAnchor>(rig, headBone, Vec3(0, 0.3F, 0));
class BoneAnchor : public Component {
 public:
  BoneAnchor(const Rig& rig, int bone, Vec3 offset) : rig_(rig), bone_(bone), offset_(offset) {}

  void OnLateFrame() override;

 private:
  const Rig& rig_;
  int bone_;
  Vec3 offset_;
};

}  // namespace lanista
