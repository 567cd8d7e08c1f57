/*
 * Builds the player from data/player.toml: a body with its motor, a chain of objects from head to
 * camera, the look ray, the hands and the footsteps. The motor and the camera controller share one
 * InputHandler, and the motor also holds the camera controller. At the end the body, the eyes and
 * the hands are stored in the estate, where the other parts of the cast find them, so this has to
 * run before those.
 */
#include "scenes/estate/cast/player.h"

#include "art/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/paths.h"
#include "engine/data/data_file.h"
#include "engine/physics/capsule_mover.h"
#include "engine/render/camera.h"
#include "player/body/camera_controller.h"
#include "player/body/first_person_controller.h"
#include "player/body/player_footsteps.h"
#include "player/body/view_motion.h"
#include "player/look/player_ray.h"
#include "player/panels/player_camera_controller.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// Each name is the key looked up under "motor" in the tuning file and must match it exactly. A new
// number to tune needs a line here and a key there.
constexpr std::pair<std::string_view, float MotorSettings::*> kMotorTuning[] = {
    {"walkSpeed", &MotorSettings::walkSpeed},
    {"runSpeed", &MotorSettings::runSpeed},
    {"jumpSpeed", &MotorSettings::jumpSpeed},
    {"moveBackwardsSpeedPercent", &MotorSettings::moveBackwardsSpeedPercent},
    {"moveSideSpeedPercent", &MotorSettings::moveSideSpeedPercent},
    {"canRunThreshold", &MotorSettings::canRunThreshold},
    {"lowLandAmount", &MotorSettings::lowLandAmount},
    {"highLandAmount", &MotorSettings::highLandAmount},
    {"landTimer", &MotorSettings::landTimer},
    {"landDuration", &MotorSettings::landDuration},
    {"rayLength", &MotorSettings::rayLength},
    {"rayObstacleLength", &MotorSettings::rayObstacleLength},
    {"lowestHeight", &MotorSettings::lowestHeight},
    {"smoothRotateSpeed", &MotorSettings::smoothRotateSpeed},
    {"smoothInputSpeed", &MotorSettings::smoothInputSpeed},
    {"smoothVelocitySpeed", &MotorSettings::smoothVelocitySpeed},
    {"smoothFinalDirectionSpeed", &MotorSettings::smoothFinalDirectionSpeed},
    {"smoothHeadBobSpeed", &MotorSettings::smoothHeadBobSpeed}};

// The head drops with every step, and swings to each side in turn.
HeadBobData HeadBobOf(const DataNode& tuning) {
  // The bob keeps time with the footsteps, which use the same delays. With a walkDelay of 0.5 and
  // a runDelay of 0.3, the drop repeats twice a second, the swing once, as it takes two steps, and
  // running speeds both up by 1.67. Both delays are divisors, so neither may be zero.
  const float step = tuning["walkDelay"].AsFloat();
  return {.xCurve = {{0, 0}, {0.25F, 1}, {0.75F, -1}, {1, 0}},
          .yCurve = {{0, -1}, {0.5F, 1}, {1, -1}},
          .xAmplitude = tuning["xAmplitude"].AsFloat(),
          .yAmplitude = tuning["yAmplitude"].AsFloat(),
          .xFrequency = 0.5F / step,
          .yFrequency = 1 / step,
          .runAmplitudeMultiplier = tuning["runAmplitudeMultiplier"].AsFloat(),
          .runFrequencyMultiplier = step / tuning["runDelay"].AsFloat()};
}

FirstPersonController& AddMotor(Object& body, const DataNode& tuning) {
  InputHandler& input = body.Add<InputHandler>();
  FirstPersonController& motor = body.Add<FirstPersonController>();
  motor.inputHandler = input;
  motor.m_characterController = body.Add<CapsuleMover>();
  for (const auto& [name, setting] : kMotorTuning) motor.settings.*setting = tuning["motor"][name].AsFloat();
  // A dip that is deepest at 0.3 of its length. It starts and ends at 0, so landing leaves no
  // lasting offset.
  motor.settings.landCurve = {{0, 0}, {0.3F, -1}, {1, 0}};
  motor.headBobData = HeadBobOf(tuning["headBob"]);
  return motor;
}

// Each link of the chain has one motion: turning and bobbing, tilting, breathing, rolling.
CameraController& AddHead(Object& body, const DataNode& tuning) {
  // The objects are nested as head, pitch, breath and camera, so each motion writes its own local
  // transform and they add up instead of overwriting one another.
  Object& head = body.AddChild("PlayerHead", kUp * tuning["eyeHeight"].AsFloat());
  CameraController& look = head.Add<CameraController>();
  look.m_pitchTranform = head.AddChild();
  Object& breath = look.m_pitchTranform->AddChild("breath");
  breath.Add<CameraBreathing>(PerlinNoiseData{TransformTarget::Rotation, 0.35F, 0.35F});
  look.m_cam = breath.AddChild("PlayerCamera").Add<Camera>();
  look.m_cam->fieldOfView = tuning["fieldOfView"].AsFloat();

  look.sensitivity = Vec2(tuning["sensitivity"].AsFloat());
  look.smoothAmount = Vec2(tuning["smoothAmount"].AsFloat());
  // One angle serves both ways: a steepestLook of 80 gives -80 to 80.
  look.lookAngleMinMax = Vec2(-1, 1) * tuning["steepestLook"].AsFloat();
  // A run restarts its change every frame, so the curve must be steep from its first instant.
  look.cameraZoom = {tuning["runFOV"].AsFloat(), {{-1, -2}, {0, 0}, {0.4F, 0.75F}, {1, 1}}, 0.5F, 0.4F};
  look.cameraSway.swayAmount = tuning["swayAmount"].AsFloat();
  look.cameraSway.swaySpeed = 4;
  look.cameraSway.returnSpeed = 6;
  look.cameraSway.changeDirectionMultiplier = 2;
  look.cameraSway.swayCurve = {{0, 0}, {1, 1}};
  return look;
}

art::Hands AddSwayingHands(Object& eyes) {
  // The sway works on a pivot above the hands, which leaves the hands' own transform free for
  // other movement.
  Object& pivot = eyes.AddChild("handSway");
  Sway& sway = pivot.Add<Sway>();
  sway.amount = 0.006F;
  sway.maxAmount = 0.04F;
  return art::AddHands(pivot.AddChild("hands"));
}

void AddFootsteps(Object& body, const art::Hands& hands, const DataNode& tuning) {
  PlayerFootsteps& steps = body.Add<PlayerFootsteps>();
  steps.mySource = body.Add<AudioSource>(AudioSource::Settings{.volume = 0.6F});
  steps.dirtFootsteps = art::GetSounds().dirtFootsteps;
  steps.woodFootsteps = art::GetSounds().woodFootsteps;
  steps.stoneFootsteps = art::GetSounds().stoneFootsteps;
  // These come from the "headBob" table, the same one HeadBobOf reads, so sound and bob stay
  // together.
  steps.walkDelay = tuning["walkDelay"].AsFloat();
  steps.runDelay = tuning["runDelay"].AsFloat();
  steps.handAnim = hands.animator;
  steps.mainHandAnim = hands.sway;
}

}  // namespace

void AddPlayer(Estate& estate) {
  const DataNode tuning = DataNode::Load(AssetPath("data/player.toml"));
  Object& body = estate.cast.AddChild("Player");
  body.SetTag("Player");
  // The look ray starts at the player's own eyes, and this layer keeps it from finding his body.
  body.SetLayer(Layer::kIgnoreRaycast);

  FirstPersonController& motor = AddMotor(body, tuning);
  CameraController& look = AddHead(body, tuning["camera"]);
  look.inputHandler = *motor.inputHandler;
  motor.m_cameraController = look;
  motor.PlaceAt(estate.town.school.house.porch);

  // The eyes are the camera object at the end of the chain, so the ray and the listener follow
  // every turn, bob and breath.
  Object& eyes = look.m_cam->Owner();
  PlayerCameraController& view = eyes.Add<PlayerCameraController>();
  view.cam = *look.m_cam;
  view.listener = eyes.Add<AudioListener>();
  view.firstPersonHud = estate.ui.firstPersonHud;
  eyes.Add<PlayerRay>().myCam = eyes;

  // Others read these pointers while they are being built, such as the hostesses and the people
  // who turn their heads to the player.
  estate.playerBody = &body;
  estate.playerEyes = &eyes;
  // The hands are built and stored in the estate before AddFootsteps runs, so it gets a reference
  // to the lasting copy and not to a temporary.
  AddFootsteps(body, estate.hands.emplace(AddSwayingHands(eyes)), tuning["headBob"]);
}

}  // namespace lanista::scenes
