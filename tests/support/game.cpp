#include "support/game.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/messages/message_managers.h"
#include "foundation/save/save_manager.h"
#include "foundation/time/sleep_manager.h"
#include "player/panels/player_controller.h"

namespace lanista {

Game::Game(const Options& options, std::string_view language) : Driver(options) {
  store.Set(keys::kLanguage, language);
  store.Set(keys::kGameStart, 50);
  Enter();
}

void Game::Reload() { Enter(); }

void Game::Sleep() {
  PlayerController::Instance->HoldStill();
  SleepManager::Instance->SleepTime();
  Wait(2.2);
}

std::string Game::Warning() const {
  const WarningTooltipManager& warnings = *WarningTooltipManager::Instance;
  return warnings.warningToolAnim->GetBool("on") ? warnings.warningTxt->Text() : "";
}

void Game::Enter() {
  scenes.Load(1);
  Wait(2.1);
  if (SaveManager::Instance->infoPanel->IsShown()) SaveManager::Instance->CloseInfoPanel();
  Step();
}

}  // namespace lanista
