/*
 * WalkTo sets the destination and the speed, and OnFrame stops him on arrival and only then turns
 * him. A wanted facing stays in facing_ until the turn is done, which is what Reach waits for.
 */
#include "player/ambient/walker.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace lanista {
namespace {

constexpr float kTurnSpeed = 300;

}  // namespace

void Walker::WalkTo(Vec3 point) {
  agent->SetDestination(point);
  // Drops the facing of an earlier spot, so the overload for a spot must call TurnTo after this.
  facing_.reset();
  SetSpeed(HasArrived() ? stopSpeed : walkSpeed);
}

void Walker::WalkTo(const Placement& spot) {
  WalkTo(spot.position);
  TurnTo(spot.yaw);
}

Routine Walker::Reach(Placement spot) {
  WalkTo(spot);
  while (!HasArrived() || facing_) co_await NextFrame();
}

void Walker::PutAt(const Placement& spot) {
  agent->Warp(spot.position);
  Owner().SetRotation(Yaw(spot.yaw));
  facing_.reset();
  Stand();
}

float Walker::RemainingDistance() const { return agent->RemainingDistance(); }

void Walker::OnFrame() {
  const bool arrived = HasArrived();
  // Passing on the current speed keeps someone halted by Stand from setting off again.
  SetSpeed(arrived ? stopSpeed : speed);
  if (arrived && facing_) Turn();
}

void Walker::SetSpeed(float value) {
  speed = value;
  agent->speed = value;
  anim->SetBool("walk", IsWalking());
}

void Walker::Turn() {
  const float yaw = Heading(Owner().Forward());
  const float left = DeltaAngle(yaw, *facing_);
  const float step = MoveTowards(0, left, kTurnSpeed * DeltaTime());
  Owner().SetRotation(Yaw(yaw + step));
  // MoveTowards gives exactly the target once it is within reach, so the plain comparison holds.
  // At 300 degrees a second a quarter turn takes 0.3 seconds.
  if (step == left) facing_.reset();
}

}  // namespace lanista
