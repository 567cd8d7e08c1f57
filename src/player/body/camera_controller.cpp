/*
 * Input moves the desired angles, and each late frame the shown angles ease after them and are
 * applied. Yaw goes to this object, pitch to the one under it and roll to the camera's own, so
 * none of them overwrites another. The field of view runs apart from this, in a routine of its
 * own.
 */
#include "player/body/camera_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/store/settings_store.h"
#include "foundation/keys.h"
#include "player/body/input_handler.h"

namespace lanista {

float CameraSwaying::SwayPlayer(Vec3 inputVector, float rawXInput, float seconds) {
  const float before = std::exchange(m_xAmountPreviousFrame, rawXInput);
  if (rawXInput != 0) {
    // Catches a switch from one side to the other without a frame of rest between. The multiplier
    // then stays on until the input has been 0 for two frames running.
    if (before != rawXInput && before != 0) m_diffrentDirection = true;
    _scrollSpeed +=
        (m_diffrentDirection ? changeDirectionMultiplier : 1) * inputVector.x * swaySpeed * seconds;
  } else {
    if (before == 0) m_diffrentDirection = false;
    _scrollSpeed = Lerp(_scrollSpeed, 0.0F, seconds * returnSpeed);
  }
  _scrollSpeed = std::clamp(_scrollSpeed, -1.0F, 1.0F);
  // The curve sees only the size of the sway, and the sign is put back afterwards. With a
  // swayAmount of 2, a sway of -0.5 for which the curve gives 0.4 rolls the view by +0.8 degrees.
  return -swayAmount * std::copysign(swayCurve.Evaluate(std::abs(_scrollSpeed)), _scrollSpeed);
}

void CameraController::SetView(float yaw, float pitch) {
  // Setting the shown and the desired angle together leaves nothing to ease.
  m_yaw = m_desiredYaw = yaw;
  m_pitch = m_desiredPitch = std::clamp(pitch, lookAngleMinMax.x, lookAngleMinMax.y);
  Apply();
}

void CameraController::LookAt(Vec3 point) {
  const Vec3 sight = point - Owner().Position();
  // Positive pitch looks down: a point 1 ahead and 1 below gives 45 degrees.
  SetView(Heading(sight), Degrees(std::atan2(-sight.y, Length(Flat(sight)))));
}

void CameraController::ChangeRunFOV(bool returning) {
  // Two running routines would both write the field of view. The new one starts from the present
  // value, so a change cut short does not jump.
  StopRoutine(m_ChangeRunFOVRoutine);
  m_ChangeRunFOVRoutine =
      StartRoutine(returning ? ChangeFieldOfView(m_initFOV, cameraZoom.runReturnTransitionDuration)
                             : ChangeFieldOfView(cameraZoom.runFOV, cameraZoom.runTransitionDuration));
}

void CameraController::HandleSway(Vec3 inputVector, float rawXInput) {
  m_cam->Owner().SetLocalRotation(Euler(0, 0, cameraSway.SwayPlayer(inputVector, rawXInput, DeltaTime())));
}

// Kept from before any run, as the value to return to.
void CameraController::OnCreated() { m_initFOV = m_cam->fieldOfView; }

void CameraController::OnLateFrame() {
  const float dt = DeltaTime();
  const Vec2 turn =
      inputHandler->cameraInputData.m_inputVector * sensitivity * dt * Store().Get(keys::kSensitivity);
  // An absurd stored sensitivity must not leave the view without a direction.
  if (std::isfinite(m_desiredYaw + turn.x + turn.y)) {
    // Yaw is free to grow past a full turn, and only pitch is clamped.
    m_desiredYaw += turn.x;
    m_desiredPitch = std::clamp(m_desiredPitch - turn.y, lookAngleMinMax.x, lookAngleMinMax.y);
  }
  m_yaw = Lerp(m_yaw, m_desiredYaw, smoothAmount.x * dt);
  m_pitch = Lerp(m_pitch, m_desiredPitch, smoothAmount.y * dt);
  Apply();
}

Routine CameraController::ChangeFieldOfView(float to, float seconds) {
  const float from = m_cam->fieldOfView;
  for (float percent = 0; percent < 1;) {
    // Time is added before the curve is read, so the last pass reads it at 1 or just beyond.
    percent += DeltaTime() / seconds;
    m_cam->fieldOfView = Lerp(from, to, cameraZoom.runCurve.Evaluate(percent));
    co_await NextFrame();
  }
}

void CameraController::Apply() {
  Owner().SetRotation(Yaw(m_yaw));
  m_pitchTranform->SetLocalRotation(Euler(m_pitch, 0, 0));
}

}  // namespace lanista
