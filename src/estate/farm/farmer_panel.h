/*
 * Declares the farmer's shop, whose buttons each lead to one of three ways of buying: animals need
 * a barn and a free place, flowers add a sound, and hay is simply paid for.
 */
#pragma once

#include "engine/core/component.h"
#include "estate/farm/cow.h"

namespace lanista {

class Button;

// The farmer's shop.
class FarmerPanel : public Component {
 public:
  // The animals must stay first, as their values also pick the herd, and hay must stay between
  // them and the flowers.
  enum Ware : size_t { kCow, kSheep, kChicken, kHay, kBlueFlower, kPurpleFlower, kRedFlower, kGreenFlower };
  static constexpr size_t kHerdSize = 10;

  void BuyCow() { BuyAnimal(kCow); }
  void BuySheep() { BuyAnimal(kSheep); }
  void BuyChicken() { BuyAnimal(kChicken); }
  void BuyHay() { Buy(kHay); }
  void BuyBlueFlower() { BuyFlower(kBlueFlower); }
  void BuyPurpleFlower() { BuyFlower(kPurpleFlower); }
  void BuyRedFlower() { BuyFlower(kRedFlower); }
  void BuyGreenFlower() { BuyFlower(kGreenFlower); }
  static void BuildBarnInfo();

  // Fills the labels at once when the panel opens.
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;

  // All three in the order of Ware.
  WireList<Label> ownedTxt{this, "ownedTxt"};
  WireList<Label> priceTxt{this, "priceTxt"};
  WireList<Button> buyButtons{this, "buyButtons"};
  Wire<Object> barn{this, "barn"};
  // A herd of each kind, in the same order.
  WireList<Cow> animals{this, "animals"};

 private:
  bool Buy(Ware ware);
  void BuyAnimal(Ware ware);
  void BuyFlower(Ware ware);
};

}  // namespace lanista
