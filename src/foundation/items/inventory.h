#pragma once

#include <vector>

#include "engine/core/object.h"

namespace lanista {

class Image;
class Label;
class Slot;
struct Item;

// The bag, the two chests, and the item held under the pointer.
//   if (!Inventory::Instance->CheckBagIsEmpty()) return Warn("I can't carry more items"_t, {.english = 2});
//   Inventory::Instance->AddItem(item);
class Inventory : public Manager<Inventory> {
 public:
  // Into the first free cell of the bag. A full bag takes nothing.
  void AddItem(const Item& sellableitem);
  // Whether the bag has room.
  bool CheckBagIsEmpty() const { return FreeBagSlot() != nullptr; }
  int FreeBagCells() const;

  // Takes a cell's item into the hand, in place of whatever was held.
  void MovingNewslot(Slot& slot, const Item& item);
  void DeleteMovingItem();
  // A panel with cells has closed. The chest that was open is the first to take what the bag has no room for.
  void ClosedInventory(int chestNumber);
  void PutHeldItemBack(int chestNumber);

  void OnLateFrame() override;

  WireList<Slot> slots{this, "slots"};
  WireList<Slot> chestSlots{this, "chestSlots"};
  WireList<Slot> chestSlots2{this, "chestSlots2"};
  Wire<Image> movingImage{this, "movingImage"};
  // Shown while a syringe or a medicine is being taken into the player's own hand.
  Wire<Object> clicktotakeHand{this, "clicktotakeHand"};
  Wire<Label> clickToTakeWaitTexT{this, "clickToTakeWaitTexT"};

  // The held item, and the cell that it was last taken from.
  const Item* movingItem = nullptr;
  Slot* movingSlot = nullptr;

 private:
  Slot* FreeBagSlot() const;
  Slot* HomeForHeldItem(int chestNumber) const;
  void UndoSwaps();

  // The cell where the drag began, then each one that it has swapped with.
  std::vector<Slot*> trail_;
};

}  // namespace lanista
