/*
 * Both classes measure a distance every frame and keep no state of their own between frames.
 */
#include "player/ambient/lookers.h"

#include "engine/kits/head_look.h"

namespace lanista {

void NpcLookPlayer::OnFrame() {
  if (Distance(eyeNpc->Position(), playerHead->Position()) < 3.5F) {
    headLookController->SetTarget(playerHead->Position());
  } else {
    headLookController->LookAhead();
  }
}

// Lets go of the last target, so that the head does not stay turned towards it.
void NpcLookPlayer::OnDisabled() { headLookController->LookAhead(); }

void LookPlayer::OnFrame() {
  playerNameTxt->SetActive(Distance(Owner().Position(), playerPos->Position()) < 7);
}

}  // namespace lanista
