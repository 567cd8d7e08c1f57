/*
 * Gives objects a push, a timed removal or a door trigger.
 */
#include "player/props/props.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace lanista {

void RigidForce::OnEnabled() {
  // Leftover motion is cleared first, or it would add to the new push.
  rb->SetVelocity(Vec3(0));
  rb->SetAngularVelocity(Vec3(0));
  rb->AddForce(-kForward * forceSpeed * DeltaTime() * 250.0F);
}

void DestroySc::OnFirstFrame() {
  CallLater([this] { Owner().Destroy(); }, destroyFloat);
}

void DoorAOpen::OnTriggerEnter(Collider& /*other*/) { Owner().Get<Animator>()->SetTrigger("DoorATrigger"); }

}  // namespace lanista
