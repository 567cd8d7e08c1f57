/*
 * Matches the touch controls, key hints and mouse capture to the live camera and the kind of
 * input, late in every frame.
 */
#include "player/controls/screen_controls.h"

#include "engine/core/display_settings.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

bool IsOn(const Object* camera) { return camera && camera->IsShown(); }

}  // namespace

bool ScreenControls::IsInArena() const { return IsOn(arenaCam1) || IsOn(arenaCam2); }

void ScreenControls::OnLateFrame() {
  const bool ownEyes = PlayerCameraController::Instance->playerCameraIsActive();
  const bool inArena = IsInArena();
  touchpad->SetActive(ownEyes || inArena);
  walkJoystick->SetActive(ownEyes && !inArena);
  // The sign board has a cross of its own.
  escapeButton->SetActive(!ownEyes && !inArena && !PlayerController::Instance->signCamera->IsShown());
  // With only the first arena camera on, the pad is left as it is. The second camera shows it, and
  // leaving the arena hides it.
  if (IsOn(arenaCam2) || !inArena) arenaPad->SetActive(inArena);
  Display().pointerCaptured = ownEyes && !PlayerController::Instance->freezed && !Display().touch;
}

// No late frame runs after this to let the mouse go.
void ScreenControls::OnDisabled() { Display().pointerCaptured = false; }

void ControlOffer::OnLateFrame() { Offer(!canAct || canAct()); }

void ControlOffer::Offer(bool offered) {
  // The touch flag is read each time, so a change of input swaps button and hint.
  if (touchButton) touchButton->SetActive(offered && Display().touch);
  if (keyHint) keyHint->SetActive(offered && !Display().touch);
}

}  // namespace lanista
