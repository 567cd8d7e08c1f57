/*
 * Opens the bettor's panel through PlayerController, or only warns the player once betFinishToday
 * is set.
 */
#include "player/look/actions/arena_actions.h"

#include "arena/fight/gladiatorvs_manager.h"
#include "foundation/messages/messages.h"
#include "player/panels/player_controller.h"

namespace lanista {

void OpenBettorPanel(Object& /*bettor*/) {
  if (GladiatorvsManager::Instance->betFinishToday)
    return Warn("There will be no more gladiator fights today"_t, {.english = 1});
  PlayerController::Instance->OpenPanel(*PlayerController::Instance->bettorPanel);
}

}  // namespace lanista
