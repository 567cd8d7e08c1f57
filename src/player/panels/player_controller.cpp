/*
 * Polls the buttons each frame and moves panels through a few shared steps. ShowPanel freezes the
 * player and shows the backdrop before the panel; Close hides the panel, undoes both and plays a
 * sound. The special closers add what their panel needs, such as shutting the bag, restarting time
 * or dropping a selection.
 */
#include "player/panels/player_controller.h"

#include "arena/expeditions/monk.h"
#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/hud/stock_label.h"
#include "foundation/items/inventory.h"
#include "foundation/keys.h"
#include "foundation/messages/message_managers.h"
#include "foundation/text/text.h"
#include "foundation/time/timer_panel.h"
#include "gladiators/panel/gladiator_name_changer.h"
#include "player/look/player_ray.h"
#include "player/panels/player_camera_controller.h"

namespace lanista {
namespace {

void PlayCloseSound() { PlaySfx(Clips().panelClose, 0.75F); }

}  // namespace

void PlayerController::OnFrame() {
  moneyTxt->SetText(Plain(Shown(Store().Get(keys::kMoney))));
  // Opening the panel sets freezed, so a second press can't reach this branch; the panel is closed
  // through CloseTimerPanel instead.
  if (Input().ButtonDown("timepanel") && !freezed &&
      PlayerCameraController::Instance->playerCameraIsActive()) {
    ShowPanel(timerPanel->Owner());
  }
  if (Input().ButtonDown("backpackbtn")) ToggleBag();
  if (Input().ButtonDown("escape")) Escape();
}

void PlayerController::HoldStill() {
  freezed = true;
  blurImage->Show();
}

void PlayerController::WalkAgain() {
  freezed = false;
  blurImage->Hide();
}

void PlayerController::ShowPanel(Object& panel) {
  HoldStill();
  panel.Show();
}

void PlayerController::OpenPanel(Object& panel) {
  ShowPanel(panel);
  PlaySfx(Clips().ludusManagerOpen, 0.3F);
}

void PlayerController::OpenItemInfo() { PlayerRay::Instance->itemInfoTxt->Owner().Show(); }

void PlayerController::OpenOptions() {
  PlayCloseSound();
  ShowPanel(*optionsPanel);
  // Game time stands still until CloseOptionsPanel sets the scale back to 1. Hiding the options
  // through plain Close would leave the world stopped.
  GetWorld().SetTimeScale(0);
}

void PlayerController::CloseInventoryPanelButton() {
  CloseBag(1);
  WalkAgain();
  PlayCloseSound();
  TooltipManager::Instance->pressSpaceTooltip->Hide();
}

void PlayerController::CloseGladiatorPanel() {
  CloseBag(1);
  GladiatorNameChanger::Instance->CancelButon();
  Close(*gladiatorPanel);
  PlayerRay::Instance->NullSavedGladiator();
}

// With freeze set, the panel and the backdrop go but freezed stays as it was, and no sound is
// played.
void PlayerController::CloseGamblingPanel(bool freeze) {
  if (!freeze) return Close(*gambling);
  gambling->Hide();
  blurImage->Hide();
}

void PlayerController::CloseOptionsPanel() {
  Close(*optionsPanel);
  GetWorld().SetTimeScale(1);
}

void PlayerController::CloseDungeonPanelButton() {
  Close(*dungeonPanel);
  Monk::Instance->ResetCurrent();
}

void PlayerController::CloseTimerPanel() {
  // The skip runs to its end with the panel open.
  if (timerPanel->timerOn) return;
  Close(timerPanel->Owner());
}

void PlayerController::Close(Object& panel) {
  panel.Hide();
  WalkAgain();
  PlayCloseSound();
}

void PlayerController::CloseWithBag(Object& panel) {
  Close(panel);
  // Only a shown bag is closed, so ClosedInventory isn't called here for one that was not open.
  if (inventoryObj->IsShown()) CloseBag(1);
}

// The sign's camera still holds the player.
void PlayerController::CloseOverSign(Object& panel) {
  panel.Hide();
  blurImage->Hide();
  PlayCloseSound();
}

// Panel, lid and number must belong to the same chest: 1 goes with chestPanel and 2 with
// chestPanel2, and CloseBag passes the number on to ClosedInventory.
void PlayerController::CloseChest(Object& panel, Animator& lid, int chestNumber) {
  panel.Hide();
  lid.SetBool("open", false);
  CloseBag(chestNumber);
  WalkAgain();
  PlaySfx(Clips().chestClose, 0.3F);
}

void PlayerController::CloseBag(int chestNumber) {
  inventoryObj->Hide();
  Inventory::Instance->ClosedInventory(chestNumber);
}

}  // namespace lanista
