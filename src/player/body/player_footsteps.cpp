/*
 * Judges the player's gait each frame from the motor's speed and air time, and drives both the
 * hand animations and his footsteps from it. PlayStep picks the clip by the tag of the collider
 * underfoot, and FootstepFX spaces the steps out through footstepsSound.
 */
#include "player/body/player_footsteps.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/casts.h"
#include "player/body/first_person_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr float kSlowestWalk = 1;
constexpr float kSlowestRun = 5;
// Inside the figure's own collider, which a ray from there passes out of.
constexpr Vec3 kKnee{0, 0.5F, 0};

constexpr std::pair<std::string_view, SoundList PlayerFootsteps::*> kGrounds[] = {
    {"dirt", &PlayerFootsteps::dirtFootsteps},
    {"wood", &PlayerFootsteps::woodFootsteps},
    {"stone", &PlayerFootsteps::stoneFootsteps}};

}  // namespace

void PlayerFootsteps::PlayStep(const Object& figure, AudioSource& source, float volume) const {
  // The ray starts half a metre up and is 1 long, so it finds ground down to half a metre below
  // the figure.
  const std::optional<RayHit> groundHit = Raycast(GetWorld(), figure.Position() + kKnee, -kUp, 1);
  if (!groundHit) return;
  for (const auto& [tag, clips] : kGrounds) {
    if (groundHit->collider->Tag() == tag) source.PlayOneShot(Random().Pick(this->*clips), volume);
  }
}

void PlayerFootsteps::OnFrame() {
  const FirstPersonController& motor = *FirstPersonController::Instance;
  const bool afoot = !PlayerController::Instance->freezed && motor.m_inAirTimer == 0;
  // This is the speed aimed for, not the eased one, so the gait changes as soon as the stick does.
  const bool walking = afoot && motor.m_currentSpeed > kSlowestWalk && motor.m_currentSpeed < kSlowestRun;
  const bool running = afoot && motor.m_currentSpeed > kSlowestRun;

  if ((walking || running) && footstepsSound) StartRoutine(FootstepFX(running ? runDelay : walkDelay));
  handAnim->SetBool("run", running);
  mainHandAnim->SetBool("walk", walking && isCarrying());
  mainHandAnim->SetBool("run", running && isCarrying());
}

Routine PlayerFootsteps::FootstepFX(float delay) {
  // Lowered before the wait, or OnFrame would start another step on the next frame.
  footstepsSound = false;
  PlayStep(Owner(), *mySource, 0.7F);
  co_await Seconds(delay);
  footstepsSound = true;
}

}  // namespace lanista
