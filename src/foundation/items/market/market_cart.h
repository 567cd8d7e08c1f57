#pragma once

#include "engine/core/object.h"

namespace lanista {

class Label;
class Slot;

// On the cart's panel: shows the four further cells once the doctore has taught how to sell more.
class MarketCart : public Component {
 public:
  void OnEnabled() override;

  WireList<Object> obj{this, "obj"};
};

// While the shop is open, the cart may sell one of its items on each full hour. Only its cells are stored.
class MarketCartManager : public Manager<MarketCartManager> {
 public:
  static constexpr int kFirstHour = 10;
  static constexpr int kLastHour = 21;
  // A buyer pays between these shares of the item's price.
  static constexpr float kLowestOffer = 0.6F;
  static constexpr float kHighestOffer = 1;

  void BuyItem();
  void CheckSlotExtension();
  void OpenShop() { SetShopOpen(true); }
  void CloseShop() { SetShopOpen(false); }
  void TakeMoney();

  void OnFrame() override;

  Wire<Object> martketCartPanel{this, "martketCartPanel"};
  // The four further cells come last.
  WireList<Slot> marketCartSlot{this, "marketCartSlot"};
  Wire<Label> estimatedTxt{this, "estimatedTxt"};
  Wire<Label> earnedCoinTxt{this, "earnedCoinTxt"};
  Wire<Object> openShopBtn{this, "openShopBtn"};
  Wire<Object> closeShopBtn{this, "closeShopBtn"};

  int earnedCoin = 0;
  bool shopOpen = false;
  // How many cells were shown when the cart was last opened. Only those sell.
  int sellSlotExtension = 0;

 private:
  void SetShopOpen(bool open);
  void ResetBuyItem() { buyItem_ = false; }
  std::string Estimate() const;

  // Set for a while after each attempt at a sale.
  bool buyItem_ = false;
};

}  // namespace lanista
