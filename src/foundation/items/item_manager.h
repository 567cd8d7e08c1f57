#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "foundation/items/item.h"

namespace lanista {

enum class ItemTier { kLow, kMid, kHigh };
using ItemList = std::vector<const Item*>;

// The catalogue of assets/data/items.toml. Its records stay in place for as long as the scene.
//   const Item& prize = *Random().Pick(ItemManager::Instance->Gear(ItemTier::kMid));
class ItemManager : public Manager<ItemManager> {
 public:
  explicit ItemManager(std::vector<Item> items) : allItems(std::move(items)) {}

  // Each gives none when there is no such item.
  const Item* BySaveNumber(int itemsavenumber) const;
  const Item* Named(std::string_view itemName) const;
  const Item* Potion(std::string_view potionName) const;

  // Each list runs from the poorest item of a group to its finest.
  ItemList OfGroup(ItemGroup group) const;
  ItemList OfGroup(ItemGroup group, ItemTier tier) const;
  // Armour, weapons, shields and nets.
  ItemList Gear(ItemTier tier) const;
  // "Common", "Uncommon", "Rare", "Precious" or "Legendary".
  ItemList Treasures(std::string_view tierName) const;

  const std::vector<Item> allItems;
};

}  // namespace lanista
