/*
 * Plays a random call of a living animal each time its timer reaches a delay, which is drawn once,
 * so the rhythm stays the same.
 */
#include "estate/farm/animal_random_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "estate/farm/cow.h"

namespace lanista {

void AnimalRandomSfx::Sfx() { mySource->PlayOneShot(Random().Pick(animalSfx), 0.5F); }

void AnimalRandomSfx::OnFirstFrame() { randomDelay_ = Random().IntInclusive(15, 59); }

void AnimalRandomSfx::OnFrame() {
  if (cow->dead) return;
  if (timer_ < float(randomDelay_)) {
    timer_ += DeltaTime();
  } else {
    Sfx();
    timer_ = 0;
  }
}

}  // namespace lanista
