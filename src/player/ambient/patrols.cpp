/*
 * Both walkers pick a point, walk there, wait and pick another, with the wait made as a delayed
 * call. Since OnFrame runs all through the wait, each needs a guard against queuing that call
 * again: Civil uses flags, and LudusGuard asks whether the call is pending.
 */
#include "player/ambient/patrols.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/kits/head_look.h"
#include "player/ambient/walker.h"
#include "player/body/player_footsteps.h"

namespace lanista {

void Civil::OnFirstFrame() {
  // The start and the first goal are drawn separately, so they may be the same point, and then he
  // lingers first.
  _rand = Random().AnyIndex(patrolPositions.size());
  walker->PutAt(Random().Pick(patrolPositions));
}

void Civil::OnFrame() {
  if (checkNewPos) walker->WalkTo(patrolPositions[_rand].position);
  if (walker->RemainingDistance() > 1) {
    // Clearing the flag as it is read allows one pending step sound at a time, 0.8 seconds apart.
    if (std::exchange(newSfx, false)) CallLater(&Civil::NewWalkSfx, 0.8F);
    return;
  }
  walker->Stand();
  if (std::exchange(checkNewPos, false)) CallLater(&Civil::newPos, float(Random().IntInclusive(5, 9)));
}

void Civil::NewWalkSfx() {
  mySource->PlayOneShot(Random().Pick(PlayerFootsteps::Instance->dirtFootsteps));
  newSfx = true;
}

void Civil::newPos() {
  _rand = Random().OtherIndex(_rand, patrolPositions.size());
  checkNewPos = true;
}

void LudusGuard::OnFirstFrame() {
  _randCount = Random().AnyIndex(ludusgeneralPatrolPoints.size());
  walker->WalkTo(ludusgeneralPatrolPoints[_randCount]);
}

void LudusGuard::OnFrame() {
  if (Distance(Owner().Position(), playerPos->Position()) < 3) {
    walker->Stand();
    myHeadLook->SetTarget(playerHead->Position());
    return;
  }
  myHeadLook->LookAhead();
  // Walk restores the speed after a halt, and the destination is still the old one.
  if (!walker->HasArrived(0.2F)) return walker->Walk();
  // However he came to stand here, halted by the player too, he must set off again.
  walker->Stand();
  if (!IsCallPending(&LudusGuard::NewPatrol)) CallLater(&LudusGuard::NewPatrol, Random().Range(5, 10));
}

// This can come due while the player holds him. The next frame halts him again, and the new
// destination waits.
void LudusGuard::NewPatrol() {
  _randCount = Random().OtherIndex(_randCount, ludusgeneralPatrolPoints.size());
  walker->WalkTo(ludusgeneralPatrolPoints[_randCount]);
}

}  // namespace lanista
