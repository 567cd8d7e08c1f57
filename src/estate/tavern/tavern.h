#pragma once

#include "engine/core/component.h"

namespace lanista {

class Animator;
class AudioSource;

// Keeps the guests from moving in step.
class Tavern : public Component {
 public:
  void OnFirstFrame() override;

  WireList<Animator> taverAnim{this, "taverAnim"};
};

// The tavern's own sound, which swells while the player is inside.
class TaverController : public Component {
 public:
  void OnFrame() override;

  bool isEnterTavern = false;
  float enterTavernSoundVolume = 0.6F;
  float exitTavernSoundVolume = 0.15F;
  float lerSpeed = 2;
  Wire<AudioSource> tavernSource{this, "tavernSource"};
  Wire<Object> tavernAmbianceSfx{this, "tavernAmbianceSfx"};
};

// A trigger on one side of the door.
class TavernCheck : public Component {
 public:
  explicit TavernCheck(bool inside) : isEnterTavern(inside) {}

  void OnTriggerEnter(Collider& other) override;

  bool isEnterTavern;
  Wire<TaverController> tavernController{this, "tavernController"};
};

}  // namespace lanista
