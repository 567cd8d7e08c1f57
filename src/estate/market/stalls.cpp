/*
 * Runs the stalls on top of StallLine. Each draws random stocks on its first frame and again
 * whenever its restock method is called. Buying pays first and hands the goods over only if TryPay
 * succeeds, while selling adds the money and then takes the goods.
 */
#include "estate/market/stalls.h"

#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"

namespace lanista {
namespace {

void Restock(StallLine& line, int least, int most) {
  line.SetStock(float(line.Random().IntInclusive(least, most)));
}

void ShowTotal(const WireList<StallLine>& lines, Label& label, Button& button) {
  const float total = TotalPrice(lines);
  label.SetText(Fixed(total, 0));
  // The total is also 0 when each line's choice is worth less than one coin.
  button.SetInteractable(total > 0);
}

bool TryBuy(SettingsStore& store, const WireList<StallLine>& lines) {
  // All lines are paid for as one sum, so either every line is handed over or none is.
  if (!TryPay(store, {.money = TotalPrice(lines)})) return false;
  for (StallLine* line : lines) line->HandToPlayer();
  return true;
}

}  // namespace

void FoodBasket::RandomStock() { Restock(*supply, 20, 69); }

void FoodBasket::BuyButton() {
  if (!TryPay(Store(), {.money = supply->Price()})) return;
  supply->HandToPlayer();
  // Buying 9 of 50 leaves 41, and half of that, 20.5, is cut to 20 by Choose.
  supply->Choose(supply->Stock() / 2);
  PlaySfx(buySound_, 0.5F);
}

void FoodBasket::OnFrame() {
  buyBtn->SetInteractable(supply->Chosen() >= 1);
  buyPrice->SetText(Fixed(supply->Price(), 0));
}

void GoodsManPanel::RandomDayGoods() {
  for (StallLine* line : goods) Restock(*line, 30, 69);
}

void GoodsManPanel::BuyItem() {
  if (!TryBuy(Store(), goods)) return;
  for (StallLine* line : goods) line->Choose(0);
  PlaySfx(Clips().takeItem, 0.4F);
}

void GoodsManPanel::OnFrame() { ShowTotal(goods, *totalPriceTxt, *BuyItemBtn); }

void NailManPanel::ReloadNailManStock() {
  for (StallLine* line : buyLines) Restock(*line, 20, 49);
}

void NailManPanel::BuyButton() {
  if (TryBuy(Store(), buyLines)) PlaySfx(Clips().takeItem, 0.3F);
}

void NailManPanel::SellButton() {
  // The total has to be read first, because TakeFromPlayer resets the sliders' maxima that the
  // chosen amounts depend on.
  Store().Add(keys::kMoney, TotalPrice(sellLines));
  for (StallLine* line : sellLines) line->TakeFromPlayer();
  PlaySfx(Clips().takeCoin, 0.3F);
}

void NailManPanel::TurnPage(bool buying) {
  buyPanel->SetActive(buying);
  buyTabMark->SetActive(buying);
  sellPanel->SetActive(!buying);
  sellTabMark->SetActive(!buying);
  PlaySfx(Clips().switchLudusManagerPanel, 0.3F);
}

void NailManPanel::OnFrame() {
  // These lines offer what the player owns, so their maxima follow the store before the total is
  // shown.
  for (StallLine* line : sellLines) line->SetStock(line->Owned());
  ShowTotal(buyLines, *totalPriceTxt, *buyBtn);
  ShowTotal(sellLines, *sellPriceTxt, *sellBtn);
}

}  // namespace lanista
