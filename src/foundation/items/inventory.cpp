#include "foundation/items/inventory.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/items/item_info_manager.h"
#include "foundation/items/slot.h"
#include "foundation/messages/message_managers.h"

namespace lanista {
namespace {

// Far enough to be seen beside a fingertip, and to look lifted from the cell where the finger left it.
constexpr Vec2 kHeldOffset{12, -16};

Slot* FirstFree(const WireList<Slot>& cells, const Slot* except = nullptr) {
  for (Slot* cell : cells) {
    if (!cell->myItem && cell != except) return cell;
  }
  return nullptr;
}

}  // namespace

void Inventory::AddItem(const Item& sellableitem) {
  if (Slot* cell = FreeBagSlot()) cell->Hold(&sellableitem);
}

// The cell where a drag began is spoken for: it may be the only place left for the held item.
Slot* Inventory::FreeBagSlot() const { return FirstFree(slots, trail_.empty() ? nullptr : trail_.front()); }

int Inventory::FreeBagCells() const {
  const Slot* spokenFor = trail_.empty() ? nullptr : trail_.front();
  return int(std::ranges::count_if(
      slots, [spokenFor](const Slot* cell) { return !cell->myItem && cell != spokenFor; }));
}

void Inventory::MovingNewslot(Slot& slot, const Item& item) {
  movingSlot = &slot;
  movingItem = &item;
  trail_.push_back(&slot);
  movingImage->SetSprite(item.itemIcon);
  // Says where the item may go, for as long as it is in the hand.
  TooltipManager::Instance->pressSpaceTooltip->Show();
}

void Inventory::DeleteMovingItem() {
  movingSlot = nullptr;
  movingItem = nullptr;
  trail_.clear();
  movingImage->SetSprite({});
  TooltipManager::Instance->pressSpaceTooltip->Hide();
}

void Inventory::ClosedInventory(int chestNumber) {
  ItemInfoManager::Instance->QuickItemInfoClose();
  PutHeldItemBack(chestNumber);
}

void Inventory::PutHeldItemBack(int chestNumber) {
  if (!movingItem) return;
  Slot* home = HomeForHeldItem(chestNumber);
  if (!home) return UndoSwaps();
  home->Exchange(movingItem);
  DeleteMovingItem();
}

Slot* Inventory::HomeForHeldItem(int chestNumber) const {
  Slot* const first = FirstFree(chestNumber == 1 ? chestSlots : chestSlots2);
  Slot* const second = FirstFree(chestNumber == 1 ? chestSlots2 : chestSlots);
  for (Slot* cell : {movingSlot, FirstFree(slots), first, second, trail_.front()}) {
    if (cell && !cell->myItem && cell->Accepts(*movingItem)) return cell;
  }
  return nullptr;
}

// Everything is full, and the drag began in a gear cell that the held item does not suit: each item returns
// to where it lay before. Should even that fail, the item stays in the hand until a cell is free.
void Inventory::UndoSwaps() {
  const Slot& origin = *trail_.front();
  if (origin.myItem || !origin.HasOwner()) return;
  for (auto cell = trail_.rbegin(); movingItem; ++cell) movingItem = (*cell)->Exchange(movingItem);
  DeleteMovingItem();
}

void Inventory::OnLateFrame() {
  const Vec2 pointer = Input().PointerPosition();
  if (movingItem) movingImage->PlaceAt(pointer, kHeldOffset);
  if (clicktotakeHand->IsShown()) clicktotakeHand->Get<Widget>()->PlaceAt(pointer, {0, -42}, anchor::kBottom);
}

}  // namespace lanista
