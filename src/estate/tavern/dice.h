#pragma once

#include <array>

#include "engine/core/object.h"

namespace lanista {

class RigidBody;

// A die that is really thrown. It is hidden between throws.
class Dice : public Component {
 public:
  // The outward normals of its faces, from one pip to six.
  explicit Dice(const std::array<Vec3, 6>& faces) : faces_(faces) {}

  void Throw();
  // It has flown, and lies still and flat.
  bool IsAtRest() const { return Owner().IsShown() && !IsRunning(tumbling_); }
  // The number on top.
  int winningNumber() const;

  // Where it leaves the hand, and in which direction.
  Placement diceResetPos;
  // Metres a second.
  float forwardSpeed = 1.7F;
  float upSpeed = 1.2F;
  Wire<RigidBody> rb{this, "rb"};

 private:
  Routine Tumble();
  void Launch();
  void DrawOrientation();
  bool IsStill() const;
  float Upness(Vec3 face) const { return (Owner().Rotation() * face).y; }

  std::array<Vec3, 6> faces_;
  RoutineHandle tumbling_;
};

}  // namespace lanista
