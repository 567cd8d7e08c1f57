/*
 * Answers queries on the catalogue by walking its list from the start. Single lookups return the
 * first match or null, and selections return pointers in catalogue order. All the pointers lead
 * into allItems, so they last no longer than the manager.
 */
#include "foundation/items/item_manager.h"

#include <algorithm>

namespace lanista {
namespace {

// The member pointer chooses the field to compare, which lets one search serve numbers and names
// alike.
const Item* FindBy(const std::vector<Item>& items, auto Item::*field, const auto& value) {
  const auto found = std::ranges::find(items, value, field);
  return found == items.end() ? nullptr : &*found;
}

// Nothing suitable gives an empty list, so a caller that draws from it must allow for that.
ItemList Select(const std::vector<Item>& items, auto wanted) {
  ItemList list;
  for (const Item& item : items) {
    if (wanted(item)) list.push_back(&item);
  }
  return list;
}

bool IsOfTier(const Item& item, ItemTier tier) {
  // The tier's value is the index: kMid is 1 and picks Item::mid. The flags must stay in the order
  // of the enumerators.
  constexpr bool Item::*kFlags[] = {&Item::low, &Item::mid, &Item::high};
  return item.*kFlags[size_t(tier)];
}

}  // namespace

const Item* ItemManager::BySaveNumber(int itemsavenumber) const {
  return FindBy(allItems, &Item::itemsavenumber, itemsavenumber);
}

const Item* ItemManager::Named(std::string_view itemName) const {
  return FindBy(allItems, &Item::itemName, itemName);
}

const Item* ItemManager::Potion(std::string_view potionName) const {
  // Items other than potions have an empty potionName, so an empty search would otherwise find one
  // of those.
  return potionName.empty() ? nullptr : FindBy(allItems, &Item::potionName, potionName);
}

ItemList ItemManager::OfGroup(ItemGroup group) const {
  return Select(allItems, [&](const Item& item) { return item.itemGroup == group; });
}

ItemList ItemManager::OfGroup(ItemGroup group, ItemTier tier) const {
  return Select(allItems, [&](const Item& item) { return item.itemGroup == group && IsOfTier(item, tier); });
}

ItemList ItemManager::Gear(ItemTier tier) const {
  return Select(allItems, [&](const Item& item) { return item.IsGear() && IsOfTier(item, tier); });
}

ItemList ItemManager::Treasures(std::string_view tierName) const {
  return Select(allItems, [&](const Item& item) {
    return item.itemGroup == ItemGroup::kTreasure && item.tierName == tierName;
  });
}

}  // namespace lanista
