#include "engine/kits/head_look.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"

namespace lanista {
namespace {

// Pitch and yaw.
constexpr Vec2 kFurthestTurn{30, 70};
constexpr float kOutOfSightYaw = 120;
constexpr float kNearestTarget = 0.3F;
constexpr float kEyesAboveJoint = 0.1F;
constexpr float kTurnRate = 6;

}  // namespace

void HeadLook::OnCreated() {
  const std::vector<Rig*> rigs = Owner().GetInChildren<Rig>();
  if (!rigs.empty() && rigs.front()->GetSkeleton().head != kNoBone) rig_ = rigs.front();
}

void HeadLook::OnDisabled() {
  turn_ = Vec2(0);
  if (rig_) rig_->SetHeadTurn(turn_);
}

void HeadLook::OnLateFrame() {
  if (!rig_ || !target_) return;
  turn_ = Lerp(turn_, WantedTurn(), 1 - std::exp(-kTurnRate * DeltaTime()));
  rig_->SetHeadTurn(turn_);
}

// Measured from where the head is at rest, so that no pose has to be worked out for a figure nobody sees.
Vec2 HeadLook::WantedTurn() const {
  const Object& figure = rig_->Owner();
  const Skeleton& skeleton = rig_->GetSkeleton();
  const Vec3 eyes =
      TransformPoint(figure.WorldMatrix(), skeleton.Rest(skeleton.head) + kUp * kEyesAboveJoint);
  const Vec3 way = Inverse(figure.Rotation()) * (*target_ - eyes);
  const float yaw = DeltaAngle(0, Heading(way));
  if (Length(Flat(way)) < kNearestTarget || std::abs(yaw) > kOutOfSightYaw) return Vec2(0);

  const float pitch = -Degrees(std::atan2(way.y, Length(Flat(way))));
  return glm::clamp(Vec2(pitch, yaw), -kFurthestTurn, kFurthestTurn);
}

}  // namespace lanista
