/*
 * Turns wheat into food when the next day comes, if the player has ordered it. The order is only a
 * flag, and the wheat stays in the mill until then.
 */
#include "estate/farm/windmill.h"

#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"

namespace lanista {
namespace {

constexpr int kFoodPerWheat = 2;

}  // namespace

void Windmill::MakeBreadButton() {
  isWorkingForMakeBread = true;
  oneDayInfo->Show();
}

// Hands over the food, and the exchange keeps it from being taken twice.
void Windmill::TakeWheatButton() { Store().Add(keys::kFood, float(std::exchange(producedFood, 0))); }

void Windmill::NextDayWindmill() {
  oneDayInfo->Hide();
  // The flag is cleared either way. With an order, 5 wheat add 10 food to what still lies there;
  // without one the wheat is kept.
  if (std::exchange(isWorkingForMakeBread, false))
    producedFood += kFoodPerWheat * std::exchange(ownedWheat, 0);
}

void Windmill::OnFrame() {
  ownedWheatTxt->SetText(Plain(ownedWheat));
  producedFoodTxt->SetText(Plain(producedFood));
  makeBread->SetInteractable(!isWorkingForMakeBread && ownedWheat > 0);
  TakeButton->SetInteractable(producedFood > 0);
}

}  // namespace lanista
