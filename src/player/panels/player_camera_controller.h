#pragma once

#include "engine/core/component.h"

namespace lanista {

class AudioListener;
class Camera;

// Switches the player's own view off while another camera has the screen.
class PlayerCameraController : public Manager<PlayerCameraController> {
 public:
  void ClosePlayerCamera() { SetView(false); }
  void OpenPlayerCamera() { SetView(true); }
  bool playerCameraIsActive() const;

  Wire<AudioListener> listener{this, "listener"};
  Wire<Camera> cam{this, "cam"};
  // The crosshair, the prompts and all else that only makes sense through the player's own eyes.
  Wire<Object> firstPersonHud{this, "firstPersonHud"};

 private:
  void SetView(bool on);
};

}  // namespace lanista
