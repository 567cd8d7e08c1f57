/*
 * Sends the bandit out and hands over what he brings back. StartWork sets him to Work,
 * BanditStealDayOver ends that and may fill stealItem, and TakeItem empties it into the inventory.
 */
#include "estate/staff/bandit.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio_manager.h"
#include "foundation/items/inventory.h"
#include "foundation/messages/messages.h"
#include "player/ambient/walker.h"
#include "player/panels/player_controller.h"

namespace lanista {

void Bandit::StartWork() {
  myEnum = BanditEnum::Work;
  PlayerController::Instance->ClosBanditPanelButton();
  AudioManager::Instance->ButtonSfx();
}

void Bandit::TakeItem() {
  if (!stealItem) return;
  if (!Inventory::Instance->CheckBagIsEmpty()) return Warn("I can't carry more items"_t);
  // The exchange clears stealItem as the item is handed over, so a second press adds nothing.
  Inventory::Instance->AddItem(*std::exchange(stealItem, nullptr));
  AudioManager::Instance->ButtonSfx();
}

void Bandit::BanditStealDayOver() {
  if (myEnum != BanditEnum::Work) return;
  myEnum = BanditEnum::Idle;
  // A draw of 0.2 or less brings nothing new. Otherwise the pick replaces any item he still holds.
  if (Random().Value() <= 0.2F) return;
  stealItem = Random().Pick(stealableItems);
  walker->PutAt(enterCityTransformPos);
}

void Bandit::OnLateFrame() {
  if (!panel->IsShown()) return;
  itemImg->SetSprite(stealItem ? stealItem->itemIcon : Sprite());
  takeItemBtn->SetInteractable(stealItem != nullptr);
}

}  // namespace lanista
