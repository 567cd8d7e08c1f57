#pragma once

#include <functional>

#include "engine/core/component.h"

namespace lanista {

// Shows the controls that suit the live camera, and holds the mouse while the player is free to look around.
class ScreenControls : public Manager<ScreenControls> {
 public:
  bool IsInArena() const;

  void OnLateFrame() override;
  void OnDisabled() override;

  // A free mouse can drag it too, which is how the arena's cameras turn on a desktop.
  Wire<Object> touchpad{this, "touchpad"};
  Wire<Object> walkJoystick{this, "walkJoystick"};
  Wire<Object> escapeButton{this, "escapeButton"};
  Wire<Object> arenaPad{this, "arenaPad"};
  // The spectator's camera and the free one.
  Object* arenaCam1 = nullptr;
  Object* arenaCam2 = nullptr;
};

// Offers one virtual button while its own object is shown and the button can act: under a finger as something
// to press, on a desktop as the name of its key.
class ControlOffer : public Component {
 public:
  void OnLateFrame() override;
  void OnDisabled() override { Offer(false); }

  // Left empty, it always can.
  std::function<bool()> canAct;
  // Either may be none.
  Ref<Object> touchButton;
  Ref<Object> keyHint;

 private:
  void Offer(bool offered);
};

}  // namespace lanista
