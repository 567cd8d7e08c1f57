#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lanista {

// Where sounds come from. They run in real time, and the answers are the same with no device.
//   auto& voice = cow.Add<AudioSource>(AudioSource::Settings{.range = 20});   voice.PlayOneShot(moo, 0.5F);
//   torch.Add<AudioSource>(AudioSource::Settings{.range = 8, .loop = art::GetSounds().fire});
class AudioSource : public Component {
 public:
  struct Settings {
    // The distance at which it has faded to nothing. At 0 it is flat: the same everywhere.
    float range = 0;
    float volume = 1;
    float pitch = 1;
    // Plays whenever the source is enabled and shown.
    SoundPtr loop{};
  };

  AudioSource() = default;
  explicit AudioSource(Settings initial) : settings(std::move(initial)) {}

  // One-shots overlap, and ring out where they were if the source is hidden or destroyed meanwhile.
  // A source that is hidden or disabled starts nothing.
  void PlayOneShot(const SoundPtr& clip, float volume = 1);
  // Starts the loop from its beginning.
  void Play();
  bool IsPlaying() const;

  void OnEnabled() override { Play(); }
  void OnDisabled() override;

  // Changes reach the sounds that are playing.
  Settings settings;
};

// The ears. Of several that are shown, the last to appear hears; with none, the camera that draws.
class AudioListener : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace lanista
