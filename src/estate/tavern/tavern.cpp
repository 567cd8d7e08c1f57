/*
 * Gives the tavern its life: guests move at differing speeds, and the door's triggers set a flag
 * that the sound follows.
 */
#include "estate/tavern/tavern.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace lanista {

void Tavern::OnFirstFrame() {
  for (Animator* guest : taverAnim) guest->SetSpeed(Random().Range(0.5F, 1));
}

void TaverController::OnFrame() {
  float& volume = tavernSource->settings.volume;
  // Each frame closes part of the remaining gap, about a thirtieth at 60 frames a second, so the
  // change slows towards its end.
  volume =
      Lerp(volume, isEnterTavern ? enterTavernSoundVolume : exitTavernSoundVolume, lerSpeed * DeltaTime());
  tavernAmbianceSfx->SetActive(isEnterTavern);
}

void TavernCheck::OnTriggerEnter(Collider& other) {
  if (other.Tag() == "Player") tavernController->isEnterTavern = isEnterTavern;
}

}  // namespace lanista
