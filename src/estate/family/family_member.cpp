/*
 * Carries a family member from work to rest and, when health runs out, to death. A FamilyWorker
 * walks to the place that working_ selects until arrived_ is set, and on reaching work calls
 * OnReachedWork once. BeginWork, EndWork and MoveOn clear arrived_, which starts a new walk.
 * Subclasses supply the work place and the work, and their FinishWork ends what OnReachedWork
 * began.
 */
#include "estate/family/family_member.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "estate/family/familiy_stats.h"
#include "foundation/messages/messages.h"
#include "player/ambient/walker.h"

namespace lanista {

void FamilyMember::OnFrame() {
  if (!dead && stats->health <= 0) Die();
  // At work the eyes belong on the axe, and the lips on the flute.
  headLook->SetEnabled(myAnim->StateName() == "idle");
}

void FamilyMember::Die() {
  dead = true;
  myAnim->Play("die");
  normalCollider->SetEnabled(false);
  deadCollider->SetEnabled(true);
}

void FamilyWorker::OnFrame() {
  // The base goes first because it may call Die, and the dead flag then keeps Approach from
  // walking him in the same frame.
  FamilyMember::OnFrame();
  if (!dead && !arrived_) Approach();
  startWorkBtn->Owner().SetActive(!working_);
  stopWorkBtn->Owner().SetActive(working_);
  RefreshPanel();
}

void FamilyWorker::Approach() {
  if (panel->IsShown()) return walker->Stand();
  const Placement place = working_ ? WorkPlace() : idlePos;
  walker->WalkTo(place);
  const float distance = Distance(Owner().Position(), place.position);
  // Being within the distance or the walker's own report is enough. Grandfather's distance at work
  // is 0.4, so at 0.3 he stops even if the walker has not finished.
  if (distance > (working_ ? distances_.work : distances_.rest) && !walker->HasArrived()) return;
  arrived_ = true;
  walker->agent->ResetPath();
  walker->Stand();
  if (working_) OnReachedWork();
}

bool FamilyWorker::IsRested(float happiness) const {
  if (stats->happynies > happiness) return true;
  Warn("He needs to rest a little tired"_t, {.english = 2});
  return false;
}

void FamilyWorker::Tire(int least, int most) {
  stats->happynies -= float(Random().IntInclusive(least, most));
}

void FamilyWorker::BeginWork() {
  working_ = !dead;
  MoveOn();
}

void FamilyWorker::EndWork() {
  working_ = false;
  MoveOn();
  FinishWork();
}

void FamilyWorker::Die() {
  // Work ends first, so that the animator changes made by FinishWork come before the death
  // animation that the base plays.
  EndWork();
  walker->PutAt({Owner().Position(), Heading(Owner().Forward())});
  walker->agent->SetEnabled(false);
  FamilyMember::Die();
}

}  // namespace lanista
