#include "player/ambient/lookers.h"

#include "engine/kits/head_look.h"

namespace lanista {
namespace {

void TurnTowards(Object& object, const Object& target) {
  object.SetRotation(Yaw(Heading(target.Position() - object.Position())));
}

}  // namespace

void NpcLookPlayer::OnFrame() {
  if (Distance(eyeNpc->Position(), playerHead->Position()) < 3.5F) {
    headLookController->SetTarget(playerHead->Position());
  } else {
    headLookController->LookAhead();
  }
}

void NpcLookPlayer::OnDisabled() { headLookController->LookAhead(); }

void LookPlayer::OnFrame() {
  if (!isArchitect) playerNameTxt->SetActive(Distance(Owner().Position(), playerPos->Position()) < 7);
  if (playerNameTxt->IsShown()) TurnTowards(*playerNameTxt, *playerPos);
}

void LookActiveCamera::OnFrame() {
  for (const Object* camera : {sitCamera.Get(), freeCamera.Get()}) {
    if (camera->IsShown()) TurnTowards(Owner(), *camera);
  }
}

}  // namespace lanista
