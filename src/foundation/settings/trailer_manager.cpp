/*
 * Reads three keypad keys each frame: two switch the filming view on and off, and the third sets a
 * gladiator's timer forward.
 */
#include "foundation/settings/trailer_manager.h"

#include "engine/input/input_state.h"
#include "gladiators/routine/gladiator_poop.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {

void TrailerManager::OnFrame() {
  if (Input().KeyDown(Key::kKeypad1)) SetFilming(true);
  if (Input().KeyDown(Key::kKeypad2)) SetFilming(false);
  if (Input().KeyDown(Key::kKeypad5)) gladiatorpoop->poopTimer = 95;
}

// Camera, player and HUD change together, so the same call with false undoes all of it. Both
// player controllers must exist.
void TrailerManager::SetFilming(bool filming) {
  PlayerCameraController& view = *PlayerCameraController::Instance;
  trailerCamera->SetActive(filming);
  filming ? view.ClosePlayerCamera() : view.OpenPlayerCamera();
  PlayerController::Instance->freezed = filming;
  canvas->SetActive(!filming);
}

}  // namespace lanista
