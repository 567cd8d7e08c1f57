/*
 * Declares the card as a set of wired labels, an icon and three blocks, with one method that fills
 * them. The card does not show or hide itself; its owner does that.
 */
#pragma once

#include "engine/core/object.h"

namespace lanista {

class Image;
class Label;
struct Item;

// Describes an item: its name, its icon, and the block of values that fits its kind.
class ItemCard : public Component {
 public:
  // Can be called again for another item without clearing the card first, since it sets every
  // label and block anew.
  void Describe(const Item& item);

  Wire<Label> itemName{this, "itemName"};
  Wire<Image> itemImage{this, "itemImage"};

  // Shown only for items with isArmorItem. An item with none of the three flags, such as loot,
  // leaves all three blocks hidden.
  Wire<Object> armorPanel{this, "armorPanel"};
  Wire<Label> healthTxt{this, "healthTxt"};
  Wire<Label> defenseTxt{this, "defenseTxt"};
  Wire<Label> swordDefenseTxt{this, "swordDefenseTxt"};
  Wire<Label> daggerDefenseTxt{this, "daggerDefenseTxt"};
  Wire<Label> spearDefenseTxt{this, "spearDefenseTxt"};
  Wire<Label> heavyDefenseTxt{this, "heavyDefenseTxt"};

  Wire<Object> weaponPanel{this, "weaponPanel"};
  Wire<Label> damageTxt{this, "damageTxt"};
  Wire<Label> weaponDefenseTxt{this, "weaponDefenseTxt"};
  Wire<Label> criticalTxt{this, "criticalTxt"};
  Wire<Label> poisoningTxt{this, "poisoningTxt"};
  Wire<Label> stunTxt{this, "stunTxt"};
  Wire<Label> lifeStealTxt{this, "lifeStealTxt"};

  Wire<Object> potionPanel{this, "potionPanel"};
  Wire<Label> potionTxt{this, "potionTxt"};
};

}  // namespace lanista
