#pragma once

#include <array>
#include <optional>

#include "foundation/items/item.h"

namespace lanista {

enum class Hand { kRight, kLeft };

// Where a gladiator carries an item.
enum class GearPlace {
  kHelmet,
  kSword,
  kShield,
  kArmor,
  kLeg,
  kArm,
  kAxe,
  kDaggerLeft,
  kDaggerRight,
  kNet,
  kSpear,
};

struct GearPlaceInfo {
  GearPlace place;
  ItemGroup group;
  // None for armour.
  std::optional<Hand> hand;
  // Saved games depend on it.
  const char* key;
};

// In the order of GearPlace.
constexpr std::array<GearPlaceInfo, 11> kGearPlaces{{
    {GearPlace::kHelmet, ItemGroup::kHelmet, {}, "inventoryhelmetsave"},
    {GearPlace::kSword, ItemGroup::kSword, Hand::kRight, "inventoryswordsave"},
    {GearPlace::kShield, ItemGroup::kShield, Hand::kLeft, "inventoryshieldsave"},
    {GearPlace::kArmor, ItemGroup::kArmour, {}, "inventoryarmorsave"},
    {GearPlace::kLeg, ItemGroup::kLeg, {}, "inventorylegsave"},
    {GearPlace::kArm, ItemGroup::kArm, {}, "inventoryarmsave"},
    {GearPlace::kAxe, ItemGroup::kAxe, Hand::kRight, "inventoryaxesave"},
    {GearPlace::kDaggerLeft, ItemGroup::kDagger, Hand::kLeft, "inventorydaggerleftsave"},
    {GearPlace::kDaggerRight, ItemGroup::kDagger, Hand::kRight, "inventorydaggerrightsave"},
    {GearPlace::kNet, ItemGroup::kNet, Hand::kLeft, "inventorynetsave"},
    {GearPlace::kSpear, ItemGroup::kSpear, Hand::kRight, "inventoryspearsave"},
}};

// Armour goes to its place whatever the hand. None for what that hand cannot hold, and for what is no gear.
constexpr std::optional<GearPlace> PlaceFor(ItemGroup group, Hand hand = Hand::kRight) {
  for (const GearPlaceInfo& info : kGearPlaces) {
    if (info.group == group && info.hand.value_or(hand) == hand) return info.place;
  }
  return {};
}

// What a gladiator wears and holds. Change it through Gladiator::Equip and Unequip, so that it shows.
class Equipment {
 public:
  const Item* operator[](GearPlace place) const { return items_[size_t(place)]; }
  const Item*& operator[](GearPlace place) { return items_[size_t(place)]; }

  const Item* InHand(Hand hand) const {
    const Item* held = nullptr;
    for (const GearPlaceInfo& info : kGearPlaces) {
      if (info.hand == hand && (*this)[info.place]) held = (*this)[info.place];
    }
    return held;
  }

  bool operator==(const Equipment&) const = default;
  bool IsEmpty() const { return *this == Equipment{}; }

 private:
  std::array<const Item*, kGearPlaces.size()> items_{};
};

}  // namespace lanista
