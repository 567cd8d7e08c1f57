#pragma once

#include <variant>

#include "engine/core/component.h"
#include "engine/store/settings_store.h"

namespace lanista {

class GlobalPriceList;
class Label;
class Slider;

// Something that is sold by the unit.
struct Supply {
  std::variant<FloatKey, IntKey> key;
  float GlobalPriceList::*unitPrice;
};

// One supply on a stall's panel. The slider's value is the chosen amount and its maximum all that is on
// offer.
class StallLine : public Component {
 public:
  explicit StallLine(const Supply& supply) : supply_(supply) {}

  float Chosen() const;
  void Choose(float amount);
  float Stock() const;
  void SetStock(float stock);
  float Owned() const;
  float UnitPrice() const;
  // Of the chosen amount, in whole coins.
  float Price() const;

  // These move the chosen amount. The stall sees to the money.
  void HandToPlayer();
  void TakeFromPlayer();

  void OnLateFrame() override;

  Wire<Slider> slider{this, "slider"};
  Wire<Label> ownedTxt{this, "ownedTxt"};
  Wire<Label> selectedValue{this, "selectedValue"};
  Wire<Label> stockValue{this, "stockValue"};

 private:
  void AddToStores(float amount);

  Supply supply_;
};

float TotalPrice(const WireList<StallLine>& lines);

}  // namespace lanista
