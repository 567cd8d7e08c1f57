#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lanista {

class AudioSource;
class Cow;

// A farm animal's voice. Each calls in a rhythm of its own for as long as it lives.
class AnimalRandomSfx : public Component {
 public:
  void Sfx();

  void OnFirstFrame() override;
  void OnFrame() override;

  Wire<Cow> cow{this, "cow"};
  SoundList animalSfx;
  Wire<AudioSource> mySource{this, "mySource"};

 private:
  int randomDelay_ = 0;
  float timer_ = 0;
};

}  // namespace lanista
