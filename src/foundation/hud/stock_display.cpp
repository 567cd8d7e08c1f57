/*
 * Copies stored amounts to the HUD's labels on every frame, so a change in the store appears
 * without any notice being sent. The school's name and emblem are copied only once, on the first
 * frame.
 */
#include "foundation/hud/stock_display.h"

#include "engine/core/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/hud/stock_label.h"

namespace lanista {
namespace {

// Shown limits only what is displayed: a stored 12,000,000 appears as 9,999,999 and stays as it is
// in the store.
void ShowStock(const Wire<Label>& label, FloatKey stock) {
  label->SetText(Plain(Shown(label->Store().Get(stock))));
}

}  // namespace

void GameManager::OnFirstFrame() {
  ludusNameTxt->SetText(Store().Get(keys::kLudusName));
  ludusFarmNameTxt->SetText(Store().Get(keys::kLudusName));
  const int emblem = Store().Get(keys::kSelectedIcon);
  // Emblems count from 1 and the vector from 0, so emblem 3 is icon[2]. A number outside 1 to
  // icon.size() leaves the images as they were.
  if (emblem < 1 || emblem > int(icon.size())) return;
  for (Image* image : ludusIcon) image->SetSprite(icon[size_t(emblem - 1)]);
}

void GameManager::OnFrame() {
  ShowStock(topPanelMoneyTxt, keys::kMoney);
  ShowStock(moneyTxt, keys::kMoney);
  ShowStock(ironTxt, keys::kIron);
  ShowStock(nailTxt, keys::kNail);
  ShowStock(woodTxt, keys::kWood);
  ShowStock(wineTxt, keys::kWine);
  ShowStock(waterTxt, keys::kWater);
  ShowStock(foodTxt, keys::kFood);
  // This comes after the labels are set, so they show the 0 from the next frame.
  if (Store().Get(keys::kMoney) < 0) Store().Set(keys::kMoney, 0);
}

void GlobalInventory::OnFrame() {
  ShowStock(cowCount, keys::kCows);
  ShowStock(chickenCount, keys::kChickens);
  ShowStock(sheepCount, keys::kSheep);
  ShowStock(milkCount, keys::kMilk);
  ShowStock(eggCount, keys::kEggs);
  ShowStock(sheepWhoolCount, keys::kWool);
  ShowStock(hayCount, keys::kHay);
  ShowStock(currencyCount, keys::kMoney);
}

}  // namespace lanista
