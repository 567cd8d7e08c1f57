/*
 * Opens the dungeon panel, then has Monk reload its contents, so that each visit refreshes them.
 */
#include "player/look/actions/monk_actions.h"

#include "arena/expeditions/monk.h"
#include "player/panels/player_controller.h"

namespace lanista {

void OpenDungeonPanel(Object& /*monk*/) {
  PlayerController& player = *PlayerController::Instance;
  player.OpenPanel(*player.dungeonPanel);
  Monk::Instance->ReloadDungeonPanels();
}

}  // namespace lanista
