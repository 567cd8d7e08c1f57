#pragma once

#include <span>

#include "engine/physics/bullet.h"

namespace lanista {

class PhysicsSystem;

// Shapes that Bullet moves as one, for as long as this lives: a loose prop or a ragdoll's limb.
class DynamicBody {
 public:
  struct Frame {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  // The shapes are given in the frame, whose origin need not be the centre of mass.
  DynamicBody(PhysicsSystem& physics, std::span<const Shape> shapes, float mass, Frame frame,
              CollisionGroup group);
  ~DynamicBody();

  btRigidBody& Raw() { return *body_; }
  bool IsAwake() const { return body_->isActive(); }
  Vec3 CenterOfMass() const { return center_; }

  // Between the last two fixed steps, so that motion is smooth at any frame rate.
  Frame FrameAt(float stepFraction) const;
  void Teleport(Frame frame);

  void RememberPose() { previous_ = body_->getWorldTransform(); }
  void BeforeSubstep();
  void AfterSubstep();

  float maxSpin = 20;

 private:
  PhysicsSystem& physics_;
  std::vector<std::unique_ptr<btConvexShape>> parts_;
  btCompoundShape compound_{false};
  std::unique_ptr<btRigidBody> body_;
  Vec3 center_{0};
  float thickness_ = 0;
  btTransform previous_;
  Vec3 substepStart_{0};
};

// Safe for vectors so long that their square overflows a float.
Vec3 Capped(Vec3 vector, float longest);

}  // namespace lanista
