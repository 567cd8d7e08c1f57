#pragma once

#include "estate/family/street_worker.h"

namespace lanista {

class Slider;

// How much of a basket goes at one place.
int AmountSold(int basket, Rng& random);

// Carries one of the farm's products to town and sells it there.
class Wife : public StreetWorker {
 public:
  enum Product : size_t { kMilk, kWool, kEgg };

  void Milk() { Choose(kMilk); }
  void Wool() { Choose(kWool); }
  void Egg() { Choose(kEgg); }
  void StartWork();
  void StopWork();
  void TakeMoney();

  Wire<Object> yoke{this, "yoke"};
  // These lists are in the order of Product.
  WireList<Object> loads{this, "loads"};
  WireList<Button> productButtons{this, "productButtons"};
  WireList<Object> productMarks{this, "productMarks"};
  WireList<Object> sections{this, "sections"};
  WireList<Slider> amountSliders{this, "amountSliders"};
  WireList<Label> totalTxt{this, "totalTxt"};
  WireList<Label> sliderValueTxt{this, "sliderValueTxt"};
  WireList<Label> basketCountTxt{this, "basketCountTxt"};
  // What she took along of the chosen product and has not sold yet.
  int sellable = 0;

 private:
  void Choose(Product product);
  void Die() override;
  void OnReachedWork() override;
  void FinishWork() override;
  void RefreshPanel() override;
  void NewWorkPos();
  void SetCarrying(bool carrying);

  Product chosen_ = kMilk;
};

}  // namespace lanista
