#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;
class ItemCard;
class Label;
class Widget;
struct Item;

// Describes the item in the cell under the pointer: gear and potions on a card, loot on a tag at the pointer.
class ItemInfoManager : public Manager<ItemInfoManager> {
 public:
  void ShowItemInfo(const Item& item);
  // The card lingers, so that it stays up while the pointer passes from one cell to the next.
  void CloseItemInfo();
  void QuickItemInfoClose() { closeitemtime(); }

  void OnFrame() override;

  Wire<Animator> itemInfoAnim{this, "itemInfoAnim"};
  Wire<ItemCard> itemCard{this, "itemCard"};
  Wire<Widget> tierInfoPanel{this, "tierInfoPanel"};
  Wire<Label> tierItemTxt{this, "tierItemTxt"};
  Wire<Label> tierTxt{this, "tierTxt"};
  Wire<Label> tierPriceTxt{this, "tierPriceTxt"};
  Wire<Object> inventoryObj{this, "inventoryObj"};

 private:
  void ShowLoot(const Item& loot);
  void closeitemtime();
};

}  // namespace lanista
