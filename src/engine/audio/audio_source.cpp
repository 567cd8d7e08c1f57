/*
 * Passes calls on to the scene's audio system, which holds the sounds and the listeners, so
 * nothing is stored here.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace lanista {

void AudioSource::PlayOneShot(const SoundPtr& clip, float volume) {
  if (clip && IsLive()) AudioOf(*this).Start(*this, clip, volume, false);
}

void AudioSource::Play() {
  if (!settings.loop || !IsLive()) return;
  // Start only adds to the list, so without this a second Play would double the loop.
  AudioOf(*this).StopLoop(*this);
  AudioOf(*this).Start(*this, settings.loop, 1, true);
}

bool AudioSource::IsPlaying() const { return AudioOf(*this).IsPlaying(*this); }
void AudioSource::OnDisabled() { AudioOf(*this).StopLoop(*this); }

void AudioListener::OnEnabled() { AudioOf(*this).listeners_.push_back(this); }
void AudioListener::OnDisabled() { std::erase(AudioOf(*this).listeners_, this); }

}  // namespace lanista
