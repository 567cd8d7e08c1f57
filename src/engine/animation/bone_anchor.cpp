/*
 * Each late frame overwrites its object's position with the bone's, plus offset.
 */
#include "engine/animation/bone_anchor.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"

namespace lanista {

void BoneAnchor::OnLateFrame() { Owner().SetPosition(rig_.BonePosition(bone_) + offset_); }

}  // namespace lanista
