#pragma once

#include "engine/core/component.h"

namespace lanista {

class RigidBody;

// Each time it is shown, sends a body off from rest towards the world's -Z.
class RigidForce : public Component {
 public:
  void OnEnabled() override;

  Wire<RigidBody> rb{this, "rb"};
  float forceSpeed = 0;
};

// Removes its object after a while.
class DestroySc : public Component {
 public:
  explicit DestroySc(float seconds) : destroyFloat(seconds) {}

  void OnFirstFrame() override;

  float destroyFloat;
};

// Swings a door for whatever enters the trigger on its object.
class DoorAOpen : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lanista
