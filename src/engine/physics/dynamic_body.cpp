/*
 * Wraps one Bullet rigid body made of several shapes, and translates between the caller's frame
 * and Bullet's centre of mass. Around each substep, BeforeSubstep caps the speeds and notes the
 * starting point, which AfterSubstep needs to catch a body that went through something. The pose
 * kept by RememberPose is the one that FrameAt blends from.
 */
#include "engine/physics/dynamic_body.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace lanista {
namespace {

constexpr float kFastest = 60;
// What has fallen this far has left the world, and is no longer worth a step.
constexpr float kAbyss = -100;

}  // namespace

Vec3 Capped(Vec3 vector, float longest) {
  // Squaring in double leaves room for large floats, and a NaN or infinite vector becomes zero.
  // With a limit of 60, (0, -120, 0) becomes (0, -60, 0).
  const double length = glm::length(glm::dvec3(vector));
  if (!std::isfinite(length)) return Vec3(0);
  return length > longest ? vector * float(longest / length) : vector;
}

DynamicBody::DynamicBody(PhysicsSystem& physics, std::span<const Shape> shapes, float mass, Frame frame,
                         CollisionGroup group)
    : physics_(physics) {
  Bounds bounds;
  for (const Shape& shape : shapes) {
    bounds.Include(shape.GetBounds().min);
    bounds.Include(shape.GetBounds().max);
  }
  // The middle of the joint bounds serves as the centre of mass. Bullet takes a body's origin for
  // that, so the parts are shifted to put it there.
  center_ = bounds.Center();
  thickness_ = std::min({bounds.Size().x, bounds.Size().y, bounds.Size().z});
  for (const Shape& shape : shapes) {
    // The compound keeps bare pointers, and parts_ owns the shapes.
    compound_.addChildShape(ToBullet(shape.center - center_, shape.rotation),
                            parts_.emplace_back(MakeConvex(shape)).get());
  }

  btVector3 inertia;
  compound_.calculateLocalInertia(mass, inertia);
  body_ = std::make_unique<btRigidBody>(mass, nullptr, &compound_, inertia);
  Teleport(frame);
  // Limbs pass through each other: their joints keep them apart well enough, and they settle sooner.
  physics.Dynamics().addRigidBody(body_.get(), group,
                                  group == kLimbGroup ? kSceneryGroup : kSceneryGroup | kBodyGroup);
  physics.dynamicBodies.push_back(this);
}

DynamicBody::~DynamicBody() {
  std::erase(physics_.dynamicBodies, this);
  // This has to happen while the body and its shapes still exist, as the members are destroyed
  // afterwards.
  physics_.Dynamics().removeRigidBody(body_.get());
}

DynamicBody::Frame DynamicBody::FrameAt(float stepFraction) const {
  const btTransform& now = body_->getWorldTransform();
  const Quat rotation =
      Slerp(FromBullet(previous_.getRotation()), FromBullet(now.getRotation()), stepFraction);
  // Bullet's origin is the centre of mass, so the turned offset is taken off to get back to the
  // frame's origin.
  return {
      Lerp(FromBullet(previous_.getOrigin()), FromBullet(now.getOrigin()), stepFraction) - rotation * center_,
      rotation};
}

void DynamicBody::Teleport(Frame frame) {
  body_->setCenterOfMassTransform(ToBullet(frame.position + frame.rotation * center_, frame.rotation));
  body_->activate();
  // Without this, FrameAt would blend from the old place and show the body gliding across.
  RememberPose();
}

void DynamicBody::BeforeSubstep() {
  if (!IsAwake()) return;
  body_->setAngularVelocity(ToBullet(Capped(FromBullet(body_->getAngularVelocity()), maxSpin)));
  body_->setLinearVelocity(ToBullet(Capped(FromBullet(body_->getLinearVelocity()), kFastest)));
  substepStart_ = FromBullet(body_->getCenterOfMassPosition());
}

// Bullet sweeps only single shapes, so a small fast body is put back before whatever its middle went through.
void DynamicBody::AfterSubstep() {
  if (!IsAwake()) return;
  const Vec3 travel = FromBullet(body_->getCenterOfMassPosition()) - substepStart_;
  if (substepStart_.y < kAbyss) body_->setActivationState(ISLAND_SLEEPING);
  // A body 0.02 thick is checked only after moving at least 0.005 in one substep. Shorter moves
  // are left to Bullet's ordinary contacts.
  if (Length(travel) < thickness_ / 4) return;
  const std::optional<RayHit> hit =
      physics_.Cast(substepStart_, 0, travel, Length(travel) + thickness_ / 4, StopsBodies);
  if (!hit) return;
  body_->getWorldTransform().setOrigin(ToBullet(hit->point + hit->normal * (thickness_ / 2)));
  const Vec3 velocity = FromBullet(body_->getLinearVelocity());
  // Zero if the body is already leaving the surface, which keeps its velocity as it is. Otherwise
  // (3, -4, 0) on level ground with a restitution of 0.5 has an inward part of -4 and becomes (3,
  // 2, 0).
  const float inward = std::min(glm::dot(velocity, hit->normal), 0.0F);
  body_->setLinearVelocity(ToBullet(velocity - hit->normal * inward * (1 + body_->getRestitution())));
}

}  // namespace lanista
