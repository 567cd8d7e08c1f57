/*
 * Switches hearing, rendering and the first-person overlay together, and takes the camera's
 * enabled flag as the answer to whether the view is on.
 */
#include "player/panels/player_camera_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace lanista {

bool PlayerCameraController::playerCameraIsActive() const { return cam->IsEnabled(); }

void PlayerCameraController::SetView(bool on) {
  listener->SetEnabled(on);
  cam->SetEnabled(on);
  firstPersonHud->SetActive(on);
}

}  // namespace lanista
