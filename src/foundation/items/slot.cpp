/*
 * Moves items between a cell, the pointer and the open gladiator. A press goes through
 * OnPointerDown to Take, Swap or PutDown, and each of these changes the cell through Exchange,
 * which undresses and dresses the gladiator before Hold writes the item and its picture.
 * Inventory's movingItem is the other half of that state and helps decide which of the three runs.
 * Resting the pointer on a consumable runs a separate countdown, started in OnPointerEnter, run
 * down in OnFrame and reset in OnPointerExit.
 */
#include "foundation/items/slot.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/store/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/items/inventory.h"
#include "foundation/items/item_info_manager.h"
#include "foundation/items/item_manager.h"
#include "foundation/messages/messages.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/gladiator_panel.h"
#include "player/hands/held_items.h"
#include "player/look/player_ray.h"

namespace lanista {
namespace {

constexpr float kTakeSeconds = 3;

// Ties each item group to the flag that admits it. A group without a row here fits no gear cell.
constexpr std::pair<ItemGroup, bool Slot::*> kGroupFlags[] = {
    {ItemGroup::kHelmet, &Slot::helmet}, {ItemGroup::kArmour, &Slot::armor},
    {ItemGroup::kArm, &Slot::arm},       {ItemGroup::kLeg, &Slot::leg},
    {ItemGroup::kSword, &Slot::sword},   {ItemGroup::kAxe, &Slot::axe},
    {ItemGroup::kSpear, &Slot::spear},   {ItemGroup::kDagger, &Slot::dagger},
    {ItemGroup::kShield, &Slot::shield}, {ItemGroup::kNet, &Slot::net}};

// Two cells with the same number would share one stored entry.
std::string KeyName(const Slot& slot) { return "saveslot" + Plain(slot.slotNumber); }

void PlayDropSound() { PlaySfx(Clips().inventoryitemdrop, 0.5F); }

// In English whatever the language.
void ItemNotSuitableInfo() { Warn(Text{"This item is not suitable here!"}, {2.5F, 2.5F}); }

}  // namespace

void Slot::SetSlot() { slotImg->SetSprite(myItem ? myItem->itemIcon : Sprite()); }

void Slot::Hold(const Item* item) {
  myItem = item;
  SetSlot();
}

// For a gear cell the caller must have checked HasOwner, as the open gladiator is used here
// without a test. The old item comes off before the new one goes on.
const Item* Slot::Exchange(const Item* item) {
  const Item* former = myItem;
  if (isGladiatorSlot && !isAbilitySlot) {
    const Hand hand = isLeftSlot ? Hand::kLeft : Hand::kRight;
    if (former) OpenGladiator()->Unequip(*former, hand);
    if (item) OpenGladiator()->Equip(*item, hand);
  }
  Hold(item);
  return former;
}

bool Slot::Accepts(const Item& item) const {
  if (!HasOwner()) return false;
  if (isAbilitySlot) return item.isPotionitem;
  // A plain cell takes anything. A gear cell with `sword` and `axe` set takes either of those
  // groups and refuses a shield.
  return !isGladiatorSlot || std::ranges::any_of(kGroupFlags, [&](const auto& flag) {
    return flag.first == item.itemGroup && this->*flag.second;
  });
}

bool Slot::HasOwner() const {
  if (!isGladiatorSlot && !isAbilitySlot) return true;
  return OpenGladiator() && OpenGladiator()->Owner().IsShown();
}

// What a gladiator wears is stored with him.
void Slot::SaveSlot() const {
  // An empty cell writes 0 over its former number, or the item taken out since the last save would
  // come back on loading.
  Store().Set(IntKey{KeyName(*this)}, myItem && !isGladiatorSlot ? myItem->itemsavenumber : 0);
}

void Slot::LoadSlot() {
  // When the lookup finds no item, the cell is left as it stands.
  if (const Item* item = ItemManager::Instance->BySaveNumber(Store().Get(IntKey{KeyName(*this)}))) Hold(item);
}

void Slot::OnPointerDown(const Pointer& /*pointer*/) {
  // A potion that has been drunk cannot be had back.
  if (!HasOwner() || (isAbilitySlot && myItem)) return;
  if (const Item* held = Inventory::Instance->movingItem) {
    myItem ? Swap(*held) : PutDown(*held);
  } else if (myItem) {
    Take();
  }
}

void Slot::Take() {
  // Exchange gives a real item here, since OnPointerDown calls this only for a filled cell.
  Inventory::Instance->MovingNewslot(*this, *Exchange(nullptr));
  PlaySfx(Clips().popOpen, 0.071F);
}

void Slot::Swap(const Item& held) {
  PlayDropSound();
  // Worn gear changes only for gear of its own group: an axe pressed on a worn sword leaves both
  // where they are, even in a cell that accepts both.
  if (isGladiatorSlot && held.itemGroup != myItem->itemGroup) return;
  if (!Accepts(held)) return ItemNotSuitableInfo();
  Inventory::Instance->MovingNewslot(*this, *Exchange(&held));
}

void Slot::PutDown(const Item& held) {
  if (!Accepts(held)) {
    if (held.IsGear() && !isAbilitySlot) ItemNotSuitableInfo();
    return;
  }
  // Drinking comes before the exchange, so a refused potion stays with the pointer and the cell
  // stays empty.
  if (isAbilitySlot && !OpenGladiator()->DrinkPotion(held)) return;
  // Gear makes a sound of its own as it goes on.
  if (isAbilitySlot || !isGladiatorSlot) PlayDropSound();
  Exchange(&held);
  Inventory::Instance->DeleteMovingItem();
  if (!held.isConsumableItem) ItemInfoManager::Instance->ShowItemInfo(held);
}

void Slot::OnPointerEnter() {
  anim->SetBool("on", true);
  PlaySfx(Clips().uiHover, 0.07F);
  if (!myItem) return;
  if (!myItem->isConsumableItem) {
    ItemInfoManager::Instance->ShowItemInfo(*myItem);
  } else if (slotNumber <= kLastQuickSlot) {
    takeItemTimerOn_ = true;
    Inventory::Instance->clicktotakeHand->Show();
  }
}

void Slot::OnPointerExit() {
  anim->SetBool("on", false);
  ItemInfoManager::Instance->CloseItemInfo();
  StopCountdown();
}

void Slot::OnFrame() {
  if (!takeItemTimerOn_) return;
  Inventory::Instance->clickToTakeWaitTexT->SetText(Whole(takeItemTimer_));
  // Stopping at exactly 0 makes the equality test below reliable. If the take returns early the
  // timer stays at 0, and the take is tried again each frame until the pointer leaves.
  takeItemTimer_ = std::max(takeItemTimer_ - DeltaTime(), 0.0F);
  if (takeItemTimer_ == 0) TakeIntoOwnHand();
}

// A finger cannot rest on a cell without pressing it, so by now the item may be under the pointer.
void Slot::TakeIntoOwnHand() {
  const Item* item = myItem ? myItem : Inventory::Instance->movingItem;
  if (!item || !item->isConsumableItem) return;
  if (!HeldItems::Instance->IsEmpty()) return Warn("I'm already carrying something."_t);
  HeldItems::Instance->WearItem(item->itemName);
  // Empties whichever place the item came from.
  myItem ? Hold(nullptr) : Inventory::Instance->DeleteMovingItem();
  StopCountdown();
}

void Slot::StopCountdown() {
  Inventory::Instance->clicktotakeHand->Hide();
  takeItemTimerOn_ = false;
  takeItemTimer_ = kTakeSeconds;
}

}  // namespace lanista
