#pragma once

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"

namespace lanista {

// Play earns a few thousand coins on the best of days, so ten million would take thousands of them. A larger
// amount comes from a broken save, and is shown as the largest that the labels' seven digits write in full.
constexpr float kLargestShownAmount = 9'999'999;
inline float Shown(float amount) { return std::clamp(amount, -kLargestShownAmount, kLargestShownAmount); }

// Keeps its object's label showing a stored amount.
class StockLabel : public Component {
 public:
  explicit StockLabel(FloatKey stock) : stock_(stock) {}

  void OnLateFrame() override { Owner().Get<Label>()->SetText(Whole(Shown(Store().Get(stock_)))); }

 private:
  FloatKey stock_;
};

}  // namespace lanista
