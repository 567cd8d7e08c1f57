/*
 * Turns a chosen item group and a slider level into paid work for the blacksmith. ChooseKind
 * stores the group, and Produce pays for the matching row of kForgeLevels and starts the work. The
 * level is read from the slider on each use, so the grid on view and the price charged come from
 * the same LevelIndex.
 */
#include "estate/forge/blacksmith_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "estate/forge/blacksmith.h"
#include "foundation/audio_manager.h"
#include "foundation/items/slot.h"
#include "foundation/messages/messages.h"
#include "player/panels/player_controller.h"

namespace lanista {

void BlacksmithPanel::ChooseKind(ItemGroup kind, Button& btn) {
  for (Button* button : allButtons) {
    button->SetInteractable(button != &btn);
    button->SetChosen(button == &btn);
  }
  PlaySfx(Clips().gladiatorPanelChange, 0.5F);
  selectedValue = kind;
}

void BlacksmithPanel::Produce() {
  if (!blacksmith->forgeObj->IsShown()) return Warn("I need a forge. Use architect"_t, {.english = 2});
  if (selectedValue == ItemGroup::kNone) return Warn("Select an item for production."_t, {.english = 2});
  const ForgeLevel& level = kForgeLevels.at(LevelIndex());
  // Payment is the last check, so a refusal for the forge or the missing choice costs nothing.
  if (!TryPay(Store(), level.cost)) return Warn("I don't have enough material"_t, {.english = 2});
  PlayerController::Instance->CloseBlacksmithpanelButton();
  blacksmith->StartWork(level.speed, ItemManager::Instance->OfGroup(selectedValue, level.tier));
}

void BlacksmithPanel::OnEnabled() {
  const bool itemWaits = blacksmith->buildedItemSlot->myItem != nullptr;
  blacksmith->buildItemPanel->SetActive(itemWaits);
  if (itemWaits) PlayerController::Instance->OpenInventory();
}

void BlacksmithPanel::OnFrame() {
  for (size_t i = 0; i < slotgrids.size(); ++i) slotgrids[i].SetActive(i == LevelIndex());
}

// A slider at 1 gives index 0, and 2.9 is cut to 2 and gives 1.
size_t BlacksmithPanel::LevelIndex() const { return size_t(Truncate(itemLevelSlider->Value()) - 1); }

}  // namespace lanista
