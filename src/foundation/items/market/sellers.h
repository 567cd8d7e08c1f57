#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace lanista {

class ItemCard;
class Label;
struct Item;

// A ware on a seller's table.
class SellItem : public Component {
 public:
  explicit SellItem(const Item& item) : sellableitem(item) {}

  const Item& sellableitem;
};

// A weapon, shield or armour stall. Each of its four places shows one of its own wares, drawn anew every
// night.
class Seller : public Component {
 public:
  void NewSellerItem();

  void OnFirstFrame() override { NewSellerItem(); }

  std::array<std::vector<Object*>, 4> slot;
};

// Restocks the stalls, and shows the card of the ware in sight.
class SellItemManager : public Manager<SellItemManager> {
 public:
  void OpenSellItemInfo(const Item& item);
  void CloseSellItemInfo() { selliteminfo->Hide(); }
  void RandomItemOpen();

  Wire<Object> selliteminfo{this, "selliteminfo"};
  Wire<ItemCard> wareCard{this, "wareCard"};
  Wire<Label> pricesTxt{this, "pricesTxt"};
  WireList<Seller> shieldSeller{this, "shieldSeller"};
  WireList<Seller> swordSeller{this, "swordSeller"};
};

}  // namespace lanista
