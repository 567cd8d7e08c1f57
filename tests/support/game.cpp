/*
 * Runs the game for tests by script commands, stored keys and the game's singleton managers.
 */
#include "support/game.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "estate/decisions/decision_manager.h"
#include "foundation/messages/message_managers.h"
#include "foundation/time/sleep_manager.h"
#include "player/panels/player_controller.h"

namespace lanista {

Game::Game(const Options& options, std::string_view language) : Driver(options) {
  // Stored before the estate loads, so that the language is already in place then.
  store.Set(keys::kLanguage, language);
  Reload();
}

void Game::Reload() { Do("estate"); }

void Game::Sleep() {
  store.Set(DecisionManager::kPanelCount, DecisionManager::kStoryCount + 1);
  SleepIntoDecision();
}

void Game::SleepIntoDecision() {
  PlayerController::Instance->HoldStill();
  SleepManager::Instance->SleepTime();
  Wait(2.2);
}

std::string Game::Warning() const {
  const WarningTooltipManager& warnings = *WarningTooltipManager::Instance;
  // The flag decides, not the text, so words left in a hidden tooltip are not reported.
  return warnings.warningToolAnim->GetBool("on") ? warnings.warningTxt->Text() : "";
}

}  // namespace lanista
