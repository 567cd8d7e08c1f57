#pragma once

#include <optional>

#include "engine/core/object.h"

namespace lanista {

class Animator;
class NavAgent;

// The legs of a person or an animal: it keeps the agent and the animator's "walk" in step with `speed`,
// stands on arriving, and turns to face the way the spot does.
//   walker->WalkTo(anvil);   ...   if (walker->HasArrived()) StartHammering();
//   co_await walker->Reach(anvil);
class Walker : public Component {
 public:
  static constexpr float stopSpeed = 0;

  // Repeating a destination every frame is cheap, and does not set off again one who is already there.
  void WalkTo(Vec3 point);
  void WalkTo(const Placement& spot);
  // Ends when he stands there, facing its way.
  Routine Reach(Placement spot);
  // A halt keeps the destination, and Walk goes on towards it.
  void Stand() { SetSpeed(stopSpeed); }
  void Walk() { SetSpeed(walkSpeed); }
  // At once, also off the paths. The destination is forgotten.
  void PutAt(const Placement& spot);
  // Turns on the spot, once he has arrived.
  void TurnTo(float yaw) { facing_ = yaw; }
  void Face(Vec3 point) { TurnTo(Heading(point - Owner().Position())); }

  bool IsWalking() const { return speed == walkSpeed; }
  // Along the path; 0 with nowhere to go.
  float RemainingDistance() const;
  bool HasArrived(float within = 0.01F) const { return RemainingDistance() < within; }

  void OnFrame() override;

  float speed = stopSpeed;
  float walkSpeed = 1;
  Wire<NavAgent> agent{this, "agent"};
  Wire<Animator> anim{this, "anim"};

 private:
  void SetSpeed(float value);
  void Turn();

  std::optional<float> facing_;
};

}  // namespace lanista
