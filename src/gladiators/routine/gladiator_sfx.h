#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lanista {

class AudioSource;

// A gladiator's voice, and the sounds of what he does.
class GladiatorSfx : public Component {
 public:
  void Play(const SoundPtr& clip, float volume);
  void GladiatorHurt();
  void PunchSfx();
  void EffortSfx();

  Wire<AudioSource> mySource{this, "mySource"};
  SoundList gladiatorHurts, punchs, efforts;
};

}  // namespace lanista
