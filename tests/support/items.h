/*
 * Looks up items and bag cells for tests through the game's singletons, which must exist before a
 * call.
 */
#pragma once

#include <stdexcept>

#include "foundation/items/inventory.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/slot.h"

// For the tests of a running Game.
namespace lanista {

inline const Item& ItemNamed(std::string_view name) {
  const Item* item = ItemManager::Instance->Named(name);
  if (!item) throw std::runtime_error("No item is called " + std::string(name));
  return *item;
}

inline Slot& BagCell(size_t number) { return Inventory::Instance->slots[number]; }

inline void FillFreeCells(const WireList<Slot>& cells, std::string_view name = "Sardine") {
  for (Slot* cell : cells) {
    // Full cells keep what they have. The name is looked up only for a free cell.
    if (!cell->myItem) cell->Hold(&ItemNamed(name));
  }
}

}  // namespace lanista
