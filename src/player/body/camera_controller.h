#pragma once

#include "engine/core/curve.h"
#include "engine/core/object.h"

namespace lanista {

class Camera;
class InputHandler;

// How the view widens at a run.
struct CameraZoom {
  float runFOV = 0;
  Curve runCurve;
  float runTransitionDuration = 1;
  float runReturnTransitionDuration = 1;
};

// How the view rolls into a sidestep.
class CameraSwaying {
 public:
  // Gives the roll, in degrees.
  float SwayPlayer(Vec3 inputVector, float rawXInput, float seconds);

  float swayAmount = 0;
  float swaySpeed = 0;
  float returnSpeed = 0;
  float changeDirectionMultiplier = 1;
  Curve swayCurve;

 private:
  float _scrollSpeed = 0;
  float m_xAmountPreviousFrame = 0;
  bool m_diffrentDirection = false;
};

// The player's neck: its own object turns, and the one under it tilts.
class CameraController : public Component {
 public:
  // At once, without easing.
  void SetView(float yaw, float pitch);
  void LookAt(Vec3 point);
  void ChangeRunFOV(bool returning);
  void HandleSway(Vec3 inputVector, float rawXInput);

  void OnCreated() override;
  void OnLateFrame() override;

  CameraZoom cameraZoom;
  CameraSwaying cameraSway;
  // Both are for yaw and pitch.
  Vec2 sensitivity{0};
  Vec2 smoothAmount{0};
  Vec2 lookAngleMinMax{0};
  Wire<InputHandler> inputHandler{this, "inputHandler"};
  Wire<Object> m_pitchTranform{this, "m_pitchTranform"};
  Wire<Camera> m_cam{this, "m_cam"};

 private:
  Routine ChangeFieldOfView(float to, float seconds);
  void Apply();

  float m_yaw = 0;
  float m_pitch = 0;
  float m_desiredYaw = 0;
  float m_desiredPitch = 0;
  float m_initFOV = 0;
  RoutineHandle m_ChangeRunFOVRoutine;
};

}  // namespace lanista
