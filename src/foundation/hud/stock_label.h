#pragma once

#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"

namespace lanista {

// Keeps its object's label showing a stored amount.
class StockLabel : public Component {
 public:
  explicit StockLabel(FloatKey stock) : stock_(stock) {}

  void OnLateFrame() override { Owner().Get<Label>()->SetText(Whole(Store().Get(stock_))); }

 private:
  FloatKey stock_;
};

}  // namespace lanista
