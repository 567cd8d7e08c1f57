#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace lanista {

// Decides where an item may be worn.
// clang-format off
enum class ItemGroup {
  kNone, kHelmet, kArmour, kArm, kLeg, kSword, kAxe, kSpear, kDagger, kShield, kNet,
  kPotion, kTreasure, kFish, kConsumable
};
// clang-format on

// Something the player can own: a fixed record from assets/data. Cells and gladiators point at the one copy.
// Its names are English, and are shown through Tr.
struct Item {
  ItemGroup itemGroup = ItemGroup::kNone;
  std::string itemName;
  Sprite itemIcon;
  // Which model of its group it is.
  int itemNumber = 0;
  bool isArmorItem = false;
  bool isWeaponItem = false;

  // Of armour.
  float health = 0;
  float defense = 0;
  float swordDefense = 0;
  float daggerDefense = 0;
  float spearDefense = 0;
  float heavyDefense = 0;

  // Of a weapon or shield. The last four are chances in percent.
  float damage = 0;
  float weaponDefense = 0;
  float critical = 0;
  float poisoning = 0;
  float stun = 0;
  float lifeSteal = 0;

  float prices = 0;
  bool low = false;
  bool mid = false;
  bool high = false;

  bool isLootedItem = false;
  std::string tierName;

  bool isPotionitem = false;
  std::string potionName;
  int potionPower = 0;
  std::string potionShowedName;

  // Taken into the player's own hand from the bag.
  bool isConsumableItem = false;
  // Positive and unique. Saved games depend on it.
  int itemsavenumber = 0;

  bool IsGear() const { return isArmorItem || isWeaponItem; }
};

}  // namespace lanista
