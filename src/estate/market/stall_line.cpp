/*
 * Ties one supply in the store to a slider whose maximum is the stock on offer, so the line keeps
 * no count of its own. A trade moves the chosen amount between the slider's stock and the player's
 * stores.
 */
#include "estate/market/stall_line.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/global_price_list.h"
#include "foundation/hud/stock_label.h"

namespace lanista {

float StallLine::Chosen() const { return slider->Value(); }

void StallLine::Choose(float amount) { slider->SetValue(std::trunc(amount)); }

float StallLine::Stock() const { return slider->Max(); }

void StallLine::SetStock(float stock) { slider->SetMax(float(std::max(Truncate(stock), 0))); }

float StallLine::Owned() const {
  return std::visit([this](auto key) { return float(Store().Get(key)); }, supply_.key);
}

float StallLine::UnitPrice() const { return GlobalPriceList::Instance->*supply_.unitPrice; }

// Three units at 1.5 come to 4.5 and cost 4. Each line is cut by itself, so TotalPrice adds up
// whole coins.
float StallLine::Price() const { return std::trunc(Chosen() * UnitPrice()); }

void StallLine::HandToPlayer() {
  AddToStores(Chosen());
  // Chosen is read for both steps before the maximum changes, so the stores gain exactly what the
  // stock loses.
  SetStock(Stock() - Chosen());
}

void StallLine::TakeFromPlayer() {
  AddToStores(-Chosen());
  SetStock(Owned());
}

void StallLine::AddToStores(float amount) {
  if (const IntKey* counted = std::get_if<IntKey>(&supply_.key)) {
    Store().Add(*counted, Truncate(amount));
  } else {
    Store().Add(std::get<FloatKey>(supply_.key), amount);
  }
}

void StallLine::OnLateFrame() {
  ownedTxt->SetText(Whole(Shown(Owned())));
  selectedValue->SetText(Whole(Shown(Chosen())));
  stockValue->SetText(Whole(Shown(Stock())));
}

float TotalPrice(const WireList<StallLine>& lines) {
  float total = 0;
  for (const StallLine* line : lines) total += line->Price();
  return total;
}

}  // namespace lanista
