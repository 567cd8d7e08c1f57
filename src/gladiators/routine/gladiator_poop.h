#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace lanista {

class Gladiator;

// A gladiator's bowels. When they are full he wants the toilet, and without one he leaves a mess.
class GladiatorPoop : public Component {
 public:
  void GeneratePoop();
  // The same, for all to hear.
  void WrongGeneratePoop();

  void OnFirstFrame() override;
  void OnFrame() override;

  // From 0 to 100, and how much a second adds.
  float poopTimer = 0;
  float gladiatorPoopUpper = 0;
  Wire<Gladiator> myGladiator{this, "myGladiator"};
  Wire<Object> poopPos{this, "poopPos"};
  // The parent of all messes.
  Wire<Object> messes{this, "messes"};
  Template gladiatorPoop;
  SoundList farts;
};

}  // namespace lanista
