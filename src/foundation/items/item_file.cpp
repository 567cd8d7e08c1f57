/*
 * Turns the catalogue's data into a sorted list of item records. Each group of rows is matched to
 * a section, which supplies the item group and the function that reads the values special to it.
 * The fields common to all items are read first, then the special ones, and only then is the
 * record checked. Icons and duplicate save numbers are dealt with once a record has passed.
 */
#include "foundation/items/item_file.h"

#include <algorithm>

#include "engine/data/data_file.h"

namespace lanista {
namespace {

void ReadArmour(const DataNode& row, Item& item) {
  // The list repeats the common keys that ReadItem takes, because the check covers the whole row.
  // A new common key must be added to all five readers.
  row.AllowOnly({"save", "model", "name", "tier", "price", "health", "defense", "swordDefense",
                 "daggerDefense", "spearDefense", "heavyDefense"});
  // This flag makes IsGear true, and with it the rule that models count from 1.
  item.isArmorItem = true;
  item.health = row.OptionalFloat("health");
  item.defense = row.OptionalFloat("defense");
  item.swordDefense = row.OptionalFloat("swordDefense");
  item.daggerDefense = row.OptionalFloat("daggerDefense");
  item.spearDefense = row.OptionalFloat("spearDefense");
  item.heavyDefense = row.OptionalFloat("heavyDefense");
}

void ReadWeapon(const DataNode& row, Item& item) {
  row.AllowOnly({"save", "model", "name", "tier", "price", "damage", "weaponDefense", "critical", "poisoning",
                 "stun", "lifeSteal"});
  item.isWeaponItem = true;
  item.damage = row.OptionalFloat("damage");
  item.weaponDefense = row.OptionalFloat("weaponDefense");
  item.critical = row.OptionalFloat("critical");
  item.poisoning = row.OptionalFloat("poisoning");
  item.stun = row.OptionalFloat("stun");
  item.lifeSteal = row.OptionalFloat("lifeSteal");
}

void ReadPotion(const DataNode& row, Item& item) {
  // Potion values are read as required entries, while those of armour and weapons are optional.
  row.AllowOnly({"save", "model", "name", "tier", "price", "potionName", "potionPower", "potionShowedName"});
  item.isPotionitem = true;
  item.potionName = row["potionName"].AsString();
  item.potionPower = row["potionPower"].AsInt();
  item.potionShowedName = row["potionShowedName"].AsString();
}

void ReadLoot(const DataNode& row, Item& item) {
  row.AllowOnly({"save", "model", "name", "tier", "price", "tierName"});
  item.isLootedItem = true;
  item.tierName = row["tierName"].AsString();
}

void ReadConsumable(const DataNode& row, Item& item) {
  row.AllowOnly({"save", "model", "name", "tier", "price"});
  item.isConsumableItem = true;
}

// Ties a group's key in the file to its ItemGroup and to the reader for its rows.
struct Section {
  std::string_view key;
  ItemGroup group;
  void (*readValues)(const DataNode& row, Item& item);
};

// Shields and nets use the weapon reader, so they count as weapons and take weapon values rather
// than armour ones. A group of items can be loaded only if it has a row here.
constexpr Section kSections[] = {
    {"Helmet", ItemGroup::kHelmet, ReadArmour}, {"Armour", ItemGroup::kArmour, ReadArmour},
    {"Arm", ItemGroup::kArm, ReadArmour},       {"Leg", ItemGroup::kLeg, ReadArmour},
    {"Sword", ItemGroup::kSword, ReadWeapon},   {"Axe", ItemGroup::kAxe, ReadWeapon},
    {"Spear", ItemGroup::kSpear, ReadWeapon},   {"Dagger", ItemGroup::kDagger, ReadWeapon},
    {"Shield", ItemGroup::kShield, ReadWeapon}, {"Net", ItemGroup::kNet, ReadWeapon},
    {"Potion", ItemGroup::kPotion, ReadPotion}, {"Treasure", ItemGroup::kTreasure, ReadLoot},
    {"Fish", ItemGroup::kFish, ReadLoot},       {"Consumable", ItemGroup::kConsumable, ReadConsumable},
};

Item ReadItem(const DataNode& row, const Section& section) {
  Item item;
  item.itemGroup = section.group;
  item.itemsavenumber = row["save"].AsInt();
  item.itemNumber = row["model"].AsInt();
  item.itemName = row["name"].AsString();
  item.prices = row["price"].AsFloat();
  // The comparison is exact, so "Low" sets none of the three flags and is refused below.
  const std::string& tier = row["tier"].AsString();
  item.low = tier == "low";
  item.mid = tier == "mid";
  item.high = tier == "high";
  section.readValues(row, item);

  // The checks follow readValues because IsGear depends on the flags that it sets. A sword of
  // model 0 fails, while a potion of model 0 passes this check; a price of 0 is accepted.
  if (item.itemsavenumber <= 0) row.Fail("the save number must be positive");
  if (item.prices < 0) row.Fail("the price must not be negative");
  if (!item.low && !item.mid && !item.high) row.Fail("the tier must be low, mid or high");
  if (item.IsGear() && item.itemNumber < 1) row.Fail("the models of gear count from 1");
  return item;
}

}  // namespace

std::vector<Item> ReadItems(const DataNode& file, const std::function<Sprite(const Item&)>& iconOf) {
  std::vector<Item> items;
  for (const DataNode& rows : file.Items()) {
    const Section* section = std::ranges::find(kSections, rows.Key(), &Section::key);
    // Fail has to throw here, since section is dereferenced for the rows that follow.
    if (section == std::end(kSections)) rows.Fail("there is no such group of items");
    for (const DataNode& row : rows.Items()) {
      Item item = ReadItem(row, *section);
      // The icon is asked for after the record is complete, so iconOf can go by its group and
      // model number.
      item.itemIcon = iconOf(item);
      if (!item.itemIcon) row.Fail("the group has no such model");
      // Searches all the items read so far, not just this group: a helmet and a fish may not share
      // a save number.
      const auto twin = std::ranges::find(items, item.itemsavenumber, &Item::itemsavenumber);
      if (twin != items.end()) row.Fail("the save number already belongs to " + twin->itemName);
      items.push_back(std::move(item));
    }
  }
  // Seeded draws from the lists must not depend on the order of the file.
  std::ranges::sort(items, {}, [](const Item& item) { return std::pair(item.itemGroup, item.itemNumber); });
  // Growing and sorting the vector both move records, so pointers to items may be taken only after
  // this.
  return items;
}

}  // namespace lanista
