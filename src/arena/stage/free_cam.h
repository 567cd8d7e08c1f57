#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

// Flies its object by the arena's pad, the arrows, Q and E and the wheel, and turns it by the look axes.
class FreeCam : public Component {
 public:
  void OnFrame() override;

  // The fast ones hold while Shift does.
  float movementSpeed = 10;
  float fastMovementSpeed = 100;
  float zoomSensitivity = 10;
  float fastZoomSensitivity = 50;
  // Degrees for each unit that the look axes cover.
  float freeLookSensitivity = 0.5F;

 private:
  void Fly(float distance);
  void Go(Vec3 direction, float distance);
  void Turn();
};

}  // namespace lanista
