#pragma once

#include "engine/audio/audio_clip.h"
#include "estate/market/stall_line.h"

// The forum's stalls. Their stocks last from one night to the next and are never stored. A purchase that the
// purse does not cover is passed over in silence.
namespace lanista {

class Button;

// Sells one of food, wine and water.
class FoodBasket : public Component {
 public:
  explicit FoodBasket(SoundPtr buySound) : buySound_(std::move(buySound)) {}

  void RandomStock();
  void BuyButton();

  void OnFirstFrame() override { RandomStock(); }
  void OnFrame() override;

  Wire<StallLine> supply{this, "supply"};
  Wire<Label> buyPrice{this, "buyPrice"};
  Wire<Button> buyBtn{this, "buyBtn"};

 private:
  SoundPtr buySound_;
};

// Sells the ship's cargo, and worms.
class GoodsManPanel : public Component {
 public:
  void RandomDayGoods();
  void BuyItem();

  void OnFirstFrame() override { RandomDayGoods(); }
  void OnFrame() override;

  WireList<StallLine> goods{this, "goods"};
  Wire<Label> totalPriceTxt{this, "totalPriceTxt"};
  Wire<Button> BuyItemBtn{this, "BuyItemBtn"};
};

// Sells nails, wood and iron, and buys them at the same prices.
class NailManPanel : public Component {
 public:
  void ReloadNailManStock();
  void BuyButton();
  void SellButton();
  void BuyPanelOpen() { TurnPage(true); }
  void SellPanelOpen() { TurnPage(false); }

  void OnFirstFrame() override { ReloadNailManStock(); }
  void OnFrame() override;

  WireList<StallLine> buyLines{this, "buyLines"};
  WireList<StallLine> sellLines{this, "sellLines"};
  Wire<Object> buyPanel{this, "buyPanel"};
  Wire<Object> sellPanel{this, "sellPanel"};
  Wire<Object> buyTabMark{this, "buyTabMark"};
  Wire<Object> sellTabMark{this, "sellTabMark"};
  Wire<Label> totalPriceTxt{this, "totalPriceTxt"};
  Wire<Label> sellPriceTxt{this, "sellPriceTxt"};
  Wire<Button> buyBtn{this, "buyBtn"};
  Wire<Button> sellBtn{this, "sellBtn"};

 private:
  void TurnPage(bool buying);
};

}  // namespace lanista
