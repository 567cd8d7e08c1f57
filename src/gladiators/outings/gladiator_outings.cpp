/*
 * Moves a gladiator between his daily routine and a fight or an expedition. Leaving goes through
 * StandIdle, which frees what he occupies. On return the rolls in outcomes.cpp change his stats,
 * and a man left without health goes to GladiatorIsSelled, except after a lost duel.
 */
#include "arena/calendar/war_sign.h"
#include "arena/expeditions/monk.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/kits/head_look.h"
#include "engine/navigation/nav_agent.h"
#include "gladiators/gladiator.h"
#include "gladiators/outings/outcomes.h"
#include "gladiators/training/gain_stars.h"

// Leaving for a duel, a tournament or an expedition, and coming back from it.
namespace lanista {

void Gladiator::EnterArena(bool tournamentVs) {
  // StandIdle sets the state to Idle, so it has to run before Arena is set.
  StandIdle();
  stars->Clear();
  myEnum = GladiatorEnum::Arena;
  PlaceAt(myEnemy->startPosition);
  myEnemy->SetEnabled(true);
  GladiatorvsManager::Instance->tournamentVs = tournamentVs;
  GladiatorvsManager::Instance->StartVs();
}

void Gladiator::DuelFightTime() { EnterArena(false); }

void Gladiator::TournamentFightTime() {
  EnterArena(true);
  for (EnemyGladiator* opponent : GladiatorvsManager::Instance->enemyGladiator)
    opponent->SetToTournamentGladiator();
}

void Gladiator::GladiatorIsBackArena(bool tournamentVs) {
  GladiatorStats& stats = *gladiatorStats;
  // Read before the boosts go and before ApplyDuelLoss puts health back to 1.
  const bool lost = stats.currentHealth <= 0;
  stats.DeleteAllBoost();
  myEnemy->ResetGladiator();
  myEnemy->headLookController->SetEnabled(false);
  myEnemy->SetEnabled(false);
  myAgent->updateRotation = true;
  StandIdle();

  if (!lost) {
    (tournamentVs ? ApplyTournamentWin : ApplyDuelWin)(stats, Random());
  } else if (tournamentVs) {
    GladiatorIsSelled();
    WarSign::Instance->ScheduleTournament(WarSign::kDaysAfterDeath);
  } else {
    ApplyDuelLoss(stats, Random());
    // Queued after StandIdle, because LeaveActivity cancels a waiting resetanim.
    CallLater(&Gladiator::resetanim, 1.5F);
  }
}

void Gladiator::resetanim() { myAnim->SetTrigger("reset"); }

void Gladiator::GladiatorInDungeon() {
  StandIdle();
  LeaveIdleSpot();
}

void Gladiator::GladiatorIsBackInDungeon() {
  GladiatorStats& stats = *gladiatorStats;
  // The journey costs 1 to 7 health and 10 to 39 stamina even when dungeonLevel is not in the
  // table; score, lesson and loot are skipped then.
  stats.currentHealth -= float(Random().IntInclusive(1, 7));
  if (const DungeonDemands* demands = FindDungeonDemands(dungeonLevel)) {
    const int score = ExpeditionScore(stats, *demands);
    ApplyExpedition(stats, *demands, score, Random());
    if (stats.currentHealth > 0) Monk::Instance->LootTime(dungeonLevel, float(score));
  }
  stats.currentStamina -= float(Random().IntInclusive(10, 39));
  if (stats.currentHealth <= 0) return GladiatorIsSelled();
  // His spot was given up in GladiatorInDungeon, so a survivor needs one again.
  TakeIdleSpot();
}

}  // namespace lanista
