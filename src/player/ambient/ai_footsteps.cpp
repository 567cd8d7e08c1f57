#include "player/ambient/ai_footsteps.h"

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "player/body/player_footsteps.h"

namespace lanista {

void AIFootsteps::OnFrame() {
  if (!footstepsSound) return;
  if (myAgent->speed == walkspeed) {
    Step(walkDelay);
  } else if (myAgent->speed == runspeed) {
    Step(runDelay);
  }
}

// The gap is a delayed call, so that it also ends for someone who is hidden in mid-stride.
void AIFootsteps::Step(float delay) {
  footstepsSound = false;
  PlayerFootsteps::Instance->PlayStep(Owner(), *mySource, 1);
  CallLater(&AIFootsteps::EndGap, delay);
}

}  // namespace lanista
