#pragma once

#include <memory>

#include "engine/core/object.h"

namespace lanista {

class DynamicBody;

// Lets its object fall and tumble, in the shape of the solid colliders on and under it.
// Moving or turning the object from outside puts the body there.
//   cup.Add<Collider>(Shape::Cylinder(0.04F, 0.1F), ColliderRole::kMovable);
//   cup.Add<RigidBody>().AddForce(forward * 80.0F);
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1);
  ~RigidBody() override;

  // A kinematic body goes where its object is put, and ignores forces.
  void SetKinematic(bool kinematic);

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  // Radians a second, about the world's axes.
  Vec3 AngularVelocity() const { return spin_; }
  void SetAngularVelocity(Vec3 spin);
  // Both are in world space, and act for the length of the next fixed step.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);

  void OnEnabled() override;
  void OnDisabled() override;

  bool useGravity = true;
  float maxAngularSpeed = 20;
  // Read when the body is shown.
  float friction = 0.6F;
  float bounciness = 0.25F;

 private:
  friend class PhysicsSystem;

  void BeforeStep();
  void AfterStep();
  void Present(float stepFraction);
  void FollowObject();
  void Build();

  float mass_;
  bool kinematic_ = false;
  bool disturbed_ = false;
  Vec3 velocity_{0};
  Vec3 spin_{0};
  Vec3 force_{0};
  Vec3 torque_{0};
  // Where this last put its object, to tell when something else has moved it.
  Vec3 shownPosition_{0};
  Quat shownRotation_ = kNoRotation;
  std::unique_ptr<DynamicBody> body_;
};

}  // namespace lanista
