/*
 * Draws a size for each team on its own, so the sides may be uneven, then arms the bodies and
 * passes the sizes to BettorPanel.
 */
#include "arena/betting/gladiator_bet_manager.h"

#include "arena/betting/bettor_panel.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiator_random_item.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "engine/core/random.h"

namespace lanista {

void GladiatorBetManager::SetRandomVsGladiator() {
  const int teamACount = Random().IntInclusive(1, GladiatorvsManager::kTeamSize);
  const int teamBCount = Random().IntInclusive(1, GladiatorvsManager::kTeamSize);
  for (EnemyGladiator* body : GladiatorvsManager::Instance->readyGladiator) {
    body->Owner().Show();
    body->gladiatorRandomItem->SetRandomWeapon();
  }
  // Comes after the weapons are drawn, since SetUI reads the bodies' stats and power points at
  // once.
  BettorPanel::Instance->SetUI(teamACount, teamBCount);
}

}  // namespace lanista
