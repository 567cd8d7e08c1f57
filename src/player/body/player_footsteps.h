#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lanista {

class Animator;
class AudioSource;

// Sounds the player's steps and swings his hands in time. Everyone else borrows its clips.
class PlayerFootsteps : public Manager<PlayerFootsteps> {
 public:
  // One step on whatever lies under a figure. Ground of no known kind is silent.
  void PlayStep(const Object& figure, AudioSource& source, float volume) const;

  void OnFrame() override;

  SoundList dirtFootsteps, woodFootsteps, stoneFootsteps;
  float walkDelay = 0;
  float runDelay = 0;
  // Whether he holds something, which then sways with his gait.
  std::function<bool()> isCarrying = [] { return false; };
  Wire<AudioSource> mySource{this, "mySource"};
  Wire<Animator> handAnim{this, "handAnim"};
  Wire<Animator> mainHandAnim{this, "mainHandAnim"};

 private:
  Routine FootstepFX(float delay);

  bool footstepsSound = true;
};

}  // namespace lanista
