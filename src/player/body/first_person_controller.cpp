/*
 * Moves the player once a frame from what the stick and the head's bearing ask for. OnFrame turns
 * the body, feels for ground and walls, eases speed and heading, and settles gravity and jumping
 * before the capsule moves. The eased values live in motion_, and Probe and Smooth read the
 * direction and aimed speed that Steer left a frame earlier, so the order of the calls matters.
 * The head's height is shared too: BobHead and Land both write it.
 */
#include "player/body/first_person_controller.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/capsule_mover.h"
#include "player/body/camera_controller.h"

namespace lanista {

void FirstPersonController::PlaceAt(const Placement& spot) {
  m_characterController->Teleport(spot.position);
  Owner().SetRotation(Yaw(spot.yaw));
  m_cameraController->SetView(spot.yaw, 0);
  // Until OnCreated has run, m_initCamHeight is 0; writing that would lower the head, and
  // OnCreated would then read it back as the rest height.
  if (IsLive()) Head().SetLocalPosition(kUp * m_initCamHeight);
  // A dip still under way would go on setting the head from the height where it began.
  StopRoutine(m_LandRoutine);
  motion_ = {};
  m_currentSpeed = 0;
  m_inAirTimer = 0;
  // A fall that starts before he has touched ground here then brings him back to this spot, not to
  // the old one.
  lastFooting_ = spot.position;
}

void FirstPersonController::OnCreated() { m_initCamHeight = Head().LocalPosition().y; }

void FirstPersonController::OnFrame() {
  TurnBody();
  Probe();
  Steer(Smooth());
  BobHead();
  WidenView();
  m_cameraController->HandleSway(motion_.smoothInput, Wish().m_inputVector.x);
  // This must come before Fall, which sets m_inAirTimer back to 0 on the ground: Land chooses its
  // dip by that timer.
  if (ground_ && !m_previouslyGrounded) {
    StopRoutine(m_LandRoutine);
    m_LandRoutine = StartRoutine(Land());
  }
  Fall();
  m_characterController->Move(motion_.velocity * DeltaTime());
  // Stored after Fall, because a jump there clears ground_ and so makes the next contact count as
  // a landing.
  m_previouslyGrounded = ground_.has_value();
  KeepInWorld();
}

Object& FirstPersonController::Head() const { return m_cameraController->Owner(); }

// On flat ground, straight ahead gives a cosine of 1 and an even diagonal about 0.71, so with the
// threshold at 0.8 he walks diagonally even while running is wished. The eased direction is
// tested, so a sharp turn takes a moment to tell.
bool FirstPersonController::IsRunning() const {
  return Wish().m_isRunning &&
         glm::dot(Owner().Forward(), Normalized(motion_.smoothDirection)) >= settings.canRunThreshold;
}

// At a walk of 2, full back aims for 1 and pure sideways for 1.5. Forward with some sideways keeps
// the whole speed.
float FirstPersonController::DirectionFactor() const {
  const Vec2 stick = Wish().m_inputVector;
  if (stick.y == -1) return settings.moveBackwardsSpeedPercent;
  return stick.x != 0 && stick.y == 0 ? settings.moveSideSpeedPercent : 1;
}

// The head keeps its bearing meanwhile, or the look ray would run ahead of the crosshair.
void FirstPersonController::TurnBody() {
  const Quat bearing = Head().Rotation();
  // At a rate of 5, a frame of 0.1 s closes half the gap. One longer than 0.2 s would overshoot
  // the head without the clamp.
  Owner().SetRotation(Slerp(Owner().Rotation(), bearing, Clamp01(DeltaTime() * settings.smoothRotateSpeed)));
  Head().SetRotation(bearing);
}

void FirstPersonController::Probe() {
  const Vec3 center = m_characterController->Center();
  const Vec3 origin = Owner().Position() + center;
  // The cast starts at the capsule's centre, so center.y is added to bring it down to the object's
  // own position, and rayLength goes beyond that.
  ground_ = SphereCast(GetWorld(), origin, settings.raySphereRadius, -kUp, settings.rayLength + center.y);
  const Vec3 ahead = Normalized(motion_.direction);
  // A wall found here does not stop him; it only ends the head's bob and the running view. With no
  // direction yet there is nothing to cast along.
  m_hitWall =
      Wish().HasInput() && ahead != Vec3(0) &&
      SphereCast(GetWorld(), origin, settings.rayObstacleSphereRadius, ahead, settings.rayObstacleLength);
}

// Gives the speed at which he really goes.
float FirstPersonController::Smooth() {
  const float dt = DeltaTime();
  // Normalising makes (1, 1) about (0.71, 0.71), so a diagonal is no faster than straight ahead.
  const Vec3 stick = Normalized(Vec3(Wish().m_inputVector, 0));
  motion_.smoothInput = Lerp(motion_.smoothInput, stick, dt * settings.smoothInputSpeed);
  motion_.smoothSpeed = Lerp(motion_.smoothSpeed, m_currentSpeed, dt * settings.smoothVelocitySpeed);

  float speed = motion_.smoothSpeed;
  if (IsRunning()) {
    const float gain = settings.runSpeed - settings.walkSpeed;
    // The share is how far he is from walk to run: between 2 and 3, a speed of 2.5 gives 0.5,
    // which the curve then reshapes. Equal speeds would divide by zero, hence the test.
    const float share = gain == 0 ? 0 : Clamp01((speed - settings.walkSpeed) / gain);
    speed = settings.walkSpeed + settings.runTransitionCurve.Evaluate(share) * gain;
  }
  motion_.smoothDirection =
      Lerp(motion_.smoothDirection, motion_.direction, dt * settings.smoothFinalDirectionSpeed);
  if (!settings.experimental) return speed;
  motion_.smoothInputMagnitude =
      Lerp(motion_.smoothInputMagnitude, Length(stick), dt * settings.smoothInputMagnitudeSpeed);
  return speed * motion_.smoothInputMagnitude;
}

void FirstPersonController::Steer(float speed) {
  motion_.direction = Owner().Forward() * motion_.smoothInput.y + Owner().Right() * motion_.smoothInput.x;
  // Taking off the part along the normal lays the direction on the slope: with normal (0, 0.8,
  // 0.6), (0, 0, 1) becomes (0, -0.48, 0.64).
  if (ground_) motion_.direction -= ground_->normal * glm::dot(motion_.direction, ground_->normal);

  const float gait = IsRunning() ? settings.runSpeed : settings.walkSpeed;
  m_currentSpeed = Wish().HasInput() ? gait * DirectionFactor() : 0;
  // The level part is made anew each frame, while the upward part is carried over because Fall
  // builds it up.
  motion_.velocity = Flat(motion_.smoothDirection * speed) + kUp * motion_.velocity.y;
}

void FirstPersonController::BobHead() {
  if (IsStriding()) {
    m_headBob.ScrollHeadBob(headBobData, IsRunning(), DirectionFactor(), DeltaTime());
  } else {
    m_headBob.ResetHeadBob();
  }
  const Vec3 wanted = kUp * m_initCamHeight + m_headBob.FinalOffset();
  Head().SetLocalPosition(Lerp(Head().LocalPosition(), wanted, DeltaTime() * settings.smoothHeadBobSpeed));
}

void FirstPersonController::WidenView() {
  if (IsStriding() && IsRunning()) {
    m_duringRunAnimation = true;
    m_cameraController->ChangeRunFOV(false);
  }
  // Losing the ground is not among these ends, so a jump out of a run keeps the running view.
  if (m_duringRunAnimation && (!Wish().m_isRunning || !Wish().HasInput() || m_hitWall)) {
    m_duringRunAnimation = false;
    m_cameraController->ChangeRunFOV(true);
  }
}

Routine FirstPersonController::Land() {
  const Vec3 base = Head().LocalPosition();
  const float dip = m_inAirTimer > settings.landTimer ? settings.highLandAmount : settings.lowLandAmount;
  for (float percent = 0; percent < 1;) {
    percent += DeltaTime() / settings.landDuration;
    Head().SetLocalPosition(base + kUp * settings.landCurve.Evaluate(percent) * dip);
    co_await NextFrame();
  }
}

void FirstPersonController::Fall() {
  if (!m_characterController->IsGrounded()) {
    m_inAirTimer += DeltaTime();
    motion_.velocity += kGravity * settings.gravityMultiplier * DeltaTime();
    return;
  }
  m_inAirTimer = 0;
  // A steady push down replaces the gathered fall speed, which would otherwise keep growing while
  // he stands.
  motion_.velocity.y = -settings.stickToGroundForce;
  if (!Wish().m_jumpClicked) return;
  motion_.velocity.y = settings.jumpSpeed;
  ground_.reset();
}

void FirstPersonController::KeepInWorld() {
  if (Owner().Position().y >= settings.lowestHeight) {
    if (m_characterController->IsGrounded()) lastFooting_ = Owner().Position();
    return;
  }
  // The paths keep a body's width from the edge that he went over.
  const std::optional<NavPoint> safe = NavMesh::Of(GetWorld()).Nearest(lastFooting_, 10);
  // PlaceAt also clears the speed of the fall. Without a point on the mesh he returns to the last
  // footing itself.
  PlaceAt({safe ? safe->position : lastFooting_, Heading(Head().Forward())});
}

}  // namespace lanista
