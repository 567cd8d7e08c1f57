/*
 * Ties a scene object to a simulated body and carries state both ways. The setters only store
 * velocities and forces and raise a flag; BeforeStep builds the body when there is none and hands
 * it all over, and AfterStep reads the velocities back. Present writes the simulated pose to the
 * object and remembers it, so that FollowObject can tell a move from outside by the difference.
 */
#include "engine/physics/rigid_body.h"

#include <stdexcept>

#include "engine/physics/dynamic_body.h"
#include "engine/physics/physics_system.h"

namespace lanista {

RigidBody::RigidBody(float mass) : mass_(mass) {}

// Defined here because the header only declares DynamicBody, and deleting one needs the whole
// type.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (!kinematic) return;
  // The body is dropped, not frozen. After a switch back, BeforeStep builds a new one where the
  // object then stands.
  body_.reset();
  velocity_ = spin_ = force_ = torque_ = Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  disturbed_ = true;
}

void RigidBody::SetAngularVelocity(Vec3 spin) {
  spin_ = Capped(spin, maxAngularSpeed);
  disturbed_ = true;
}

void RigidBody::AddForce(Vec3 force) {
  if (!kinematic_) force_ += force;
  disturbed_ = true;
}

void RigidBody::AddTorque(Vec3 torque) {
  if (!kinematic_) torque_ += torque;
  disturbed_ = true;
}

void RigidBody::OnEnabled() {
  PhysicsOf(GetWorld()).rigidBodies.push_back(this);
  // Colliders that were there before this was added do not know of it yet.
  for (Collider* collider : Owner().GetInChildren<Collider>()) {
    if (collider->proxy_ && !collider->proxy_->body) collider->Refresh();
  }
}

void RigidBody::OnDisabled() {
  std::erase(PhysicsOf(GetWorld()).rigidBodies, this);
  body_.reset();
  // The velocities are kept, so a body that is enabled again goes on as fast as before.
  force_ = torque_ = Vec3(0);
}

void RigidBody::Build() {
  shownPosition_ = Owner().Position();
  shownRotation_ = Owner().Rotation();
  std::vector<Shape> shapes;
  for (const Collider* collider : Owner().GetInChildren<Collider>()) {
    if (!collider->IsLive() || collider->IsTrigger()) continue;
    Shape& shape = shapes.emplace_back(collider->WorldShape());
    // From world space into the object's own. For an object at (2, 0, 0) turned 90 degrees about
    // Y, a center at (3, 0, 0) becomes (0, 0, 1).
    shape.center = Inverse(shownRotation_) * (shape.center - shownPosition_);
    shape.rotation = Inverse(shownRotation_) * shape.rotation;
  }
  if (shapes.empty()) throw std::logic_error(Owner().Path() + " has a rigid body but no solid collider");

  body_ = std::make_unique<DynamicBody>(PhysicsOf(GetWorld()), shapes, mass_,
                                        DynamicBody::Frame{shownPosition_, shownRotation_}, kBodyGroup);
  btRigidBody& raw = body_->Raw();
  raw.setFriction(friction);
  raw.setRestitution(bounciness);
  // Enough drag on the spin that a cup on its side stops rolling.
  raw.setDamping(0.02F, 0.7F);
  raw.setSleepingThresholds(0.08F, 1);
  // Makes BeforeStep give the new body the velocities and forces that were stored before it
  // existed.
  disturbed_ = true;
}

// Position and rotation are taken apart, so that turning a body in flight does not hold it back.
void RigidBody::FollowObject() {
  const bool moved = Owner().Position() != shownPosition_;
  const bool turned = Owner().Rotation() != shownRotation_;
  if (!moved && !turned) return;
  shownPosition_ = Owner().Position();
  shownRotation_ = Owner().Rotation();
  // The half that nobody touched is taken from the newest simulated pose, not from the one last
  // shown.
  const DynamicBody::Frame now = body_->FrameAt(1);
  body_->Teleport({moved ? shownPosition_ : now.position, turned ? shownRotation_ : now.rotation});
}

void RigidBody::BeforeStep() {
  if (kinematic_) return;
  if (!body_) Build();
  FollowObject();
  btRigidBody& raw = body_->Raw();
  raw.setGravity(ToBullet(useGravity ? kGravity : Vec3(0)));
  body_->maxSpin = maxAngularSpeed;
  // An undisturbed body is left to Bullet. Waking it at every step would never let it sleep.
  if (!std::exchange(disturbed_, false)) return;

  // A force acts for one step and is then cleared. If a step were 0.02 seconds, a force of 80 on a
  // mass of 2 would add 0.8 to the velocity.
  velocity_ += std::exchange(force_, Vec3(0)) * (World::kFixedStep / mass_);
  spin_ += FromBullet(raw.getInvInertiaTensorWorld() *
                      ToBullet(std::exchange(torque_, Vec3(0)) * World::kFixedStep));
  raw.setLinearVelocity(ToBullet(velocity_));
  raw.setAngularVelocity(ToBullet(spin_));
  raw.activate();
}

void RigidBody::AfterStep() {
  if (!body_) return;
  velocity_ = FromBullet(body_->Raw().getLinearVelocity());
  spin_ = FromBullet(body_->Raw().getAngularVelocity());
}

void RigidBody::Present(float stepFraction) {
  if (!body_) return;
  // Must come before the pose is written, or a move from outside would be overwritten.
  FollowObject();
  if (!body_->IsAwake()) return;
  const DynamicBody::Frame frame = body_->FrameAt(stepFraction);
  Owner().SetPosition(frame.position);
  Owner().SetRotation(frame.rotation);
  // Read back rather than copied from the frame: FollowObject compares exactly, and the object may
  // return a slightly rounded value.
  shownPosition_ = Owner().Position();
  shownRotation_ = Owner().Rotation();
}

}  // namespace lanista
