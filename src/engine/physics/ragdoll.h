#pragma once

#include <memory>
#include <span>

#include "engine/core/object.h"

namespace lanista {

// One bone's capsule, and how it may turn against the nearest part above it in the skeleton.
struct RagdollPart {
  int bone = 0;
  // The capsule's axis runs from the bone's joint to this point, given for the skeleton at rest.
  Vec3 end{0};
  float radius = 0.06F;
  float mass = 1;
  // Degrees away from rest about the figure's X, Y and Z. Keep Y within 80 either way.
  Vec3 leastTurn{0};
  Vec3 mostTurn{0};
  // A bone that holds something rather than being a limb: a grip. What it holds is let go, and falls by
  // itself as the box around it; an empty grip stays with the hand.
  bool holds = false;
};

// Lets the Rig on or under its object collapse. The bodies exist only while it is limp.
//   fighter.Add<Ragdoll>(art::HumanRagdoll()).GoLimp(-fighter.Forward() * 400.0F);
class Ragdoll : public Component {
 public:
  // Parents come before their children. The table must outlive the ragdoll.
  explicit Ragdoll(std::span<const RagdollPart> parts);
  ~Ragdoll() override;

  // Falls from the present pose. The push is a force on every part, for the length of one fixed step.
  void GoLimp(Vec3 push);
  // Hands the bones back to the animator. Hiding or disabling it does the same.
  void Recover();
  bool IsAtRest() const;

  void OnDisabled() override { Recover(); }

 private:
  friend class PhysicsSystem;
  struct Limbs;

  void Present(float stepFraction);

  std::span<const RagdollPart> parts_;
  std::unique_ptr<Limbs> limbs_;
};

}  // namespace lanista
