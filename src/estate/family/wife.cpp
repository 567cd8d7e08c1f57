/*
 * Sells one product of the farm in town. Starting work moves the chosen amount from the stock into
 * sellable at once, and delayed sales at changing places then turn it into earned money. Stopping
 * early puts the unsold rest back. The chosen product must stay the same throughout, as each of
 * these steps looks it up again.
 */
#include "estate/family/wife.h"

#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/audio_manager.h"
#include "foundation/global_price_list.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

struct Produce {
  FloatKey stock;
  float GlobalPriceList::*price;
  // Writes an amount with its unit; eggs are counted.
  std::string (*amount)(std::string_view number);
};

// Indexed by Product, so a row out of place would sell one product at the price of another.
constexpr Produce kProduce[] = {
    {keys::kMilk, &GlobalPriceList::milkPrice, LitresAfter},
    {keys::kWool, &GlobalPriceList::woolPrice, KgAfter},
    {keys::kEggs, &GlobalPriceList::eggprice, [](std::string_view number) { return std::string(number); }}};

}  // namespace

// The upper bound is left out: a basket of 30 sells 1 to 14 at a place, one of 10 sells 1 to 9.
int AmountSold(int basket, Rng& random) { return random.IntExclusive(1, basket > 10 ? basket / 2 : basket); }

void Wife::Choose(Product product) {
  // A change now would return the unsold goods to the wrong stock.
  if (IsWorking()) return Warn("I can't do this while my wife is working"_t, {.english = 2});
  chosen_ = product;
}

void Wife::StartWork() {
  if (!IsRested(30)) return;
  Slider& amount = amountSliders[chosen_];
  const FloatKey stock = kProduce[chosen_].stock;
  // Read before the slider is moved: with 40 in stock and the slider at 30 she takes 30, 10 stay,
  // and the slider goes to 5.
  sellable = Truncate(amount.Value());
  Store().Add(stock, -float(sellable));
  amount.SetValue(Store().Get(stock) / 2);
  BeginWork();
  SetCarrying(true);
  quest::kWifeWork.Complete(Store());
  AudioManager::Instance->ButtonSfx();
}

// The first quest asks for her work. Without her it would wait for ever, and every quest after it.
void Wife::Die() {
  StreetWorker::Die();
  quest::kWifeWork.Complete(Store());
}

void Wife::StopWork() {
  // The exchange empties the basket, so a second press returns nothing more.
  Store().Add(kProduce[chosen_].stock, float(std::exchange(sellable, 0)));
  EndWork();
  AudioManager::Instance->ButtonSfx();
}

void Wife::TakeMoney() {
  HandOverMoney();
  AudioManager::Instance->ButtonSfx();
}

void Wife::OnReachedWork() { CallLater(&Wife::NewWorkPos, Random().Range(5, 15)); }

void Wife::NewWorkPos() {
  ChooseAnotherPlace();
  const int sold = AmountSold(sellable, Random());
  sellable -= sold;
  // The price loses its fraction first: 4 litres at 2.7 earn 8.
  earnedMoney += float(sold) * std::trunc(GlobalPriceList::Instance->*kProduce[chosen_].price);
  if (Random().Chance(0.5F)) Tire(2, 6);
  if (sellable <= 0) EndWork();
}

void Wife::FinishWork() {
  CancelCall(&Wife::NewWorkPos);
  SetCarrying(false);
}

void Wife::SetCarrying(bool carrying) {
  yoke->SetActive(carrying);
  loads[chosen_].SetActive(carrying);
  myAnim->SetTrigger(carrying ? "yoke" : "reset");
}

void Wife::RefreshPanel() {
  StreetWorker::RefreshPanel();
  for (size_t product = 0; product < std::size(kProduce); ++product) {
    const bool chosen = product == chosen_;
    const auto amount = kProduce[product].amount;
    const float stock = Store().Get(kProduce[product].stock);
    productButtons[product].SetInteractable(!chosen);
    productMarks[product].SetActive(chosen);
    sections[product].SetActive(chosen);
    amountSliders[product].SetMax(float(std::max(Truncate(stock), 0)));
    totalTxt[product].SetText(amount(Whole(stock)));
    sliderValueTxt[product].SetText(amount(Plain(amountSliders[product].Value())));
    basketCountTxt[product].SetText(amount(Plain(chosen ? sellable : 0)));
  }
  // Below 1 the amount would be cut to 0 and she would leave with nothing.
  startWorkBtn->SetInteractable(amountSliders[chosen_].Value() >= 1);
}

}  // namespace lanista
