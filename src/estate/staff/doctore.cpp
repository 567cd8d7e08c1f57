#include "estate/staff/doctore.h"

#include "engine/core/random.h"
#include "engine/kits/head_look.h"
#include "player/ambient/walker.h"

namespace lanista {

void Doctore::OnFirstFrame() {
  rand_ = Random().AnyIndex(patrolPos.size());
  if (IsUnderContract()) Employee();
}

void Doctore::OnFrame() {
  if (myEnum == DoctoreEnum::Work) return;
  if (Distance(Owner().Position(), player->Position()) < 3) {
    walker->Stand();
    myHeadlook->SetTarget(playerEyePos->Position());
    return;
  }
  myHeadlook->LookAhead();
  const Vec3 point = patrolPos[rand_].position;
  if (Distance(Owner().Position(), point) >= 1.5F) return walker->WalkTo(point);
  // However he came to stand here, halted by the player too, he must set off again.
  walker->Stand();
  if (!IsCallPending(&Doctore::newrand)) CallLater(&Doctore::newrand, 3);
}

void Doctore::newrand() { rand_ = Random().OtherIndex(rand_, patrolPos.size()); }

}  // namespace lanista
