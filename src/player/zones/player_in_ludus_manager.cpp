/*
 * Keeps the player's zone and toggles the matching top panel. Gate triggers write the zone into
 * the shared PlayerInLudusManager, whose flags pick the panel for the next button press.
 */
#include "player/zones/player_in_ludus_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"

namespace lanista {

void PlayerInLudusManager::TopPanelClose() { ludusTopPanelAnim->SetBool("on", false); }

void PlayerInLudusManager::OnFrame() {
  // After an accepted press, further ones are dropped for half a second.
  if (!Input().ButtonDown("toppanel") || ludusAnimDelay) return;
  ludusAnimDelay = true;
  CallLater(&PlayerInLudusManager::ludusanimdelayer, 0.5F);
  Animator& panel = playerInLudus ? *ludusTopPanelAnim : (playerInFarm ? *farmTopPanelAnim : *moneyInfoPanel);
  panel.SetBool("on", !panel.GetBool("on"));
}

void LudusPanelControl::OnTriggerEnter(Collider& other) {
  if (other.Tag() != "Player" || (farmObj && !farmObj->IsShown())) return;
  PlayerInLudusManager& zones = *PlayerInLudusManager::Instance;
  // Panels move only when the zone changes, so touching the same trigger again leaves a panel as
  // the player last set it.
  if (zones.playerInLudus != ludusPanelOn) {
    zones.ludusTopPanelAnim->SetBool("on", ludusPanelOn);
    (farmObj ? zones.farmTopPanelAnim : zones.moneyInfoPanel)->SetBool("on", !ludusPanelOn);
  }
  if (farmObj) ludusPanelOn ? zones.PlayerExitFarm() : zones.PlayerEnterFarm();
  ludusPanelOn ? zones.PlayerEnterLudus() : zones.PlayerExitLudus();
}

}  // namespace lanista
