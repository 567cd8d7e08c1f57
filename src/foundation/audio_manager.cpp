/*
 * Plays sounds through one shared source, each from a routine that waits out its delay first.
 */
#include "foundation/audio_manager.h"

#include "engine/audio/audio_source.h"

namespace lanista {

void AudioManager::PlaySfx(const SoundPtr& clip, float volume, float delay) {
  StartRoutine(Delay(clip, volume, delay));
}

// The clip is held by value, as the caller's reference may not outlast the wait.
Routine AudioManager::Delay(SoundPtr clip, float volume, float delay) {
  co_await Seconds(delay);
  mySource->PlayOneShot(clip, volume);
}

}  // namespace lanista
