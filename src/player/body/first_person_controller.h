#pragma once

#include "engine/physics/casts.h"
#include "player/body/head_bob.h"
#include "player/body/input_handler.h"

namespace lanista {

class CameraController;
class CapsuleMover;

// Speeds are metres a second. The smoothing rates are the share of the gap closed in a second.
struct MotorSettings {
  float walkSpeed = 2;
  float runSpeed = 3;
  float jumpSpeed = 5;
  float moveBackwardsSpeedPercent = 0.5F;
  float moveSideSpeedPercent = 0.75F;
  // The least cosine between where he faces and where he goes that lets him run.
  float canRunThreshold = 0.8F;
  Curve runTransitionCurve{{0, 0}, {1, 1}};

  float lowLandAmount = 0.1F;
  float highLandAmount = 0.6F;
  // A fall longer than this ends in the deeper dip.
  float landTimer = 0.5F;
  float landDuration = 1;
  Curve landCurve{{0, 0}, {1, 1}};

  float gravityMultiplier = 2.5F;
  float stickToGroundForce = 5;
  float rayLength = 0.1F;
  float raySphereRadius = 0.1F;
  float rayObstacleLength = 0.1F;
  float rayObstacleSphereRadius = 0.1F;
  // One who falls below this height is put back on the ground he left.
  float lowestHeight = -10;

  float smoothRotateSpeed = 5;
  float smoothInputSpeed = 5;
  float smoothVelocitySpeed = 5;
  float smoothFinalDirectionSpeed = 5;
  float smoothHeadBobSpeed = 5;
  // Also eases the start and the stop by how far the stick is pushed.
  bool experimental = false;
  float smoothInputMagnitudeSpeed = 5;
};

// The player's legs: walks, runs, jumps and falls, and lets his head feel it.
class FirstPersonController : public Manager<FirstPersonController> {
 public:
  // Stands him there at rest, looking level along its facing.
  void PlaceAt(const Placement& spot);

  void OnCreated() override;
  void OnFrame() override;

  MotorSettings settings;
  HeadBobData headBobData;
  Wire<InputHandler> inputHandler{this, "inputHandler"};
  Wire<CapsuleMover> m_characterController{this, "m_characterController"};
  Wire<CameraController> m_cameraController{this, "m_cameraController"};
  // The speed he is aiming for.
  float m_currentSpeed = 0;
  float m_inAirTimer = 0;

 private:
  // All that lags behind the stick.
  struct Motion {
    Vec3 smoothInput{0};
    float smoothInputMagnitude = 0;
    Vec3 direction{0};
    Vec3 smoothDirection{0};
    float smoothSpeed = 0;
    Vec3 velocity{0};
  };

  const MovementInputData& Wish() const { return inputHandler->movementInputData; }
  Object& Head() const;
  bool IsRunning() const;
  bool IsStriding() const { return Wish().HasInput() && ground_ && !m_hitWall; }
  float DirectionFactor() const;

  void TurnBody();
  void Probe();
  float Smooth();
  void Steer(float speed);
  void BobHead();
  void WidenView();
  Routine Land();
  void Fall();
  void KeepInWorld();

  Motion motion_;
  HeadBob m_headBob;
  std::optional<RayHit> ground_;
  Vec3 lastFooting_{0};
  float m_initCamHeight = 0;
  bool m_hitWall = false;
  bool m_previouslyGrounded = true;
  bool m_duringRunAnimation = false;
  RoutineHandle m_LandRoutine;
};

}  // namespace lanista
