#pragma once

#include "engine/core/component.h"

namespace lanista {

class AudioSource;
class NavAgent;

// Sounds a character's steps while his agent is set to exactly his walking or his running speed.
class AIFootsteps : public Component {
 public:
  void OnFrame() override;

  float walkspeed = 1;
  float runspeed = 3;
  float walkDelay = 0.6F;
  float runDelay = 0.33F;
  Wire<AudioSource> mySource{this, "mySource"};
  Wire<NavAgent> myAgent{this, "myAgent"};

 private:
  void Step(float delay);
  void EndGap() { footstepsSound = true; }

  bool footstepsSound = true;
};

}  // namespace lanista
