/*
 * Takes a fighter out of the fight and makes him fit for another. Die switches off his body, frees
 * the next tournament opponent and ends by calling Victory on his target; ResetGladiator switches
 * the same parts back on. Both go through DropPlans, so that no routine begun in the old fight can
 * change his state afterwards.
 */
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_manager.h"
#include "engine/animation/animator.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "foundation/audio_manager.h"
#include "gladiators/gladiator_stats.h"

// Falling, and being stood up again for the next fight.
namespace lanista {
namespace {

constexpr float kDeathPush = 400;

}  // namespace

void EnemyGladiator::Die() {
  std::erase(Comrades(), this);
  dead = true;
  fightEnums = FightEnum::Dead;
  m_Collider->SetEnabled(false);
  myAgent->SetEnabled(false);
  anim->SetEnabled(false);
  ragdoll->GoLimp(-Owner().Forward() * kDeathPush);
  headLookController->SetEnabled(false);
  ReleaseNextOpponent();
  PlayAny(Clips().deads);

  speed_ = 0;
  DropPlans();
  CancelAllCalls();
  HideMarkers();
  if (enemy) enemy->Victory();
}

void EnemyGladiator::ReleaseNextOpponent() const {
  // When number 1 falls, number 2 goes to Attack and the right cell opens; when 2 falls, 3 follows
  // from the left. With 0, the default, or 3 there is no successor to free.
  if (tournamentPlayerCount != 1 && tournamentPlayerCount != 2) return;
  for (EnemyGladiator* next : GladiatorvsManager::Instance->enemyGladiator) {
    if (next->tournamentPlayerCount == tournamentPlayerCount + 1) next->fightEnums = FightEnum::Attack;
  }
  ArenaManager& stage = *ArenaManager::Instance;
  tournamentPlayerCount == 1 ? stage.RightCellDoorOpen() : stage.LeftCellDoorOpen();
}

// Whatever would change his state later. An attack cut short must not keep him from the next.
void EnemyGladiator::DropPlans() {
  StopAllRoutines();
  CancelCall(&EnemyGladiator::gladiatorEnumAttack);
  CancelCall(&EnemyGladiator::GetEnemyDelayed);
  CancelCall(&EnemyGladiator::StunDefrost);
  stunHud->Hide();
  attack_ = true;
  // ChangeLookBoolValue and SetGladiatorEnum clear their flags only at their end. Stopped halfway
  // they cannot, and a changelookvalue_ left true would keep StepLook from starting another
  // side-step.
  stun_ = changelookvalue_ = setgladiatorbool_ = midDist_ = false;
}

void EnemyGladiator::HideMarkers() {
  for (const Wire<Object>* marker :
       {&poisonHud, &blockHud, &stunHud, &lifeStealHud, &criticHud, &parryHud, &dodgeHud, &yourGladiatorInfo})
    (*marker)->Hide();
}

void EnemyGladiator::ResetGladiator() {
  DropPlans();
  CancelAllCalls();
  HideMarkers();
  enemy = nullptr;
  selectedBet = victory = false;
  fighterName.clear();
  hitTimer = 1;
  // A hidden body gets only the clearing above, so AIReset has to call this before it hides him.
  if (!Owner().IsShown()) return;

  poison = poisonDelay_ = happy_ = dead = false;
  speed_ = 0;
  fightEnums = FightEnum::Premier;
  // The school's own keep the health they came out with.
  if (!isGladiator) gladiatorStats->currentHealth = 100;
  ragdoll->Recover();
  anim->SetEnabled(true);
  anim->SetBool("fightwalk", false);
  anim->SetTrigger(isGladiator ? "reset" : "fight");
  FightStart();
  m_Collider->SetEnabled(true);
  headLookController->SetEnabled(true);
  headLookController->LookAhead();
  myAgent->SetEnabled(true);
  WarpTo(startPosition);
}

}  // namespace lanista
