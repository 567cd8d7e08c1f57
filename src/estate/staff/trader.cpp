/*
 * The trader's day starts when a stake is paid and he goes to work. SetCalculateProfit() brings
 * him back and turns the stake into earnings, which wait in earnedMoney until the player takes
 * them. The panel is refreshed from these values in the late frame, and the camel steers by the
 * trader's position.
 */
#include "estate/staff/trader.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/upgrades.h"
#include "player/ambient/walker.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr int kTradeUpgrade = 12;
constexpr float kCamelsRope = 2.5F;

}  // namespace

float DrawTradeFactor(Rng& rng, bool upgraded) {
  int night = rng.IntInclusive(0, 9);
  // Each row uses up its share of the ten nights. Night 5 goes 5, 2, -1 and gives 1.2; with the
  // upgrade it goes 5, 3, 1, -3 and gives 1.4. Both columns must add up to ten, or the loop could
  // run past the table.
  const TradeOutcome* outcome = kTradeOutcomes;
  while ((night -= upgraded ? outcome->nightsWithUpgrade : outcome->nights) >= 0) ++outcome;
  return outcome->factor;
}

void Trader::StartWork() {
  const int stake = Truncate(investSlider->Value());
  // If he can't pay, the stake, the slider and the state stay as they were.
  if (!TryPay(Store(), {.money = float(stake)})) return;
  investPrice = stake;
  investSlider->SetValue(0);
  myEnum = TraderEnum::Work;
  PlayerController::Instance->CloseTraderPanelButton();
  AudioManager::Instance->ButtonSfx();
}

void Trader::TakeMoney() {
  // The fraction is dropped: 142.5 pays 142 and leaves 0.
  Store().Add(keys::kMoney, std::trunc(std::exchange(earnedMoney, 0)));
  AudioManager::Instance->ButtonSfx();
}

void Trader::SetCalculateProfit() {
  if (myEnum != TraderEnum::Work) return;
  // A call left from the day would still change his work point after his return.
  CancelCall(&Trader::NewWorkPos);
  myEnum = TraderEnum::Idle;
  walker->PutAt(enterCityTransformPos);
  // Added to what has not been collected yet. Clearing the stake keeps it from being counted
  // twice.
  earnedMoney +=
      float(std::exchange(investPrice, 0)) * DrawTradeFactor(Random(), HasUpgrade(Store(), kTradeUpgrade));
}

void Trader::OnLateFrame() {
  if (!panel->IsShown()) return;
  const float money = Store().Get(keys::kMoney);
  investSlider->SetMax(float(std::max(0, Truncate(money))));
  totalMoneyTxt->SetText(Whole(money));
  investTxt->SetText(Whole(investSlider->Value()));
  earnedMoneyTxt->SetText(Whole(earnedMoney));
  startWorkBtn->SetInteractable(investSlider->Value() >= 1);
  takeMoneyBtn->SetInteractable(earnedMoney >= 1);
}

// The trader's own first frame has come by now.
void Camel::OnFirstFrame() {
  if (trader->IsIdle()) walker->PutAt(camelIdlePos);
}

void Camel::OnFrame() {
  const Vec3 master = trader->Owner().Position();
  const float distance = Distance(Owner().Position(), master);
  // The slack keeps it from stopping and starting at every step behind him.
  const bool keepsPace = walker->IsWalking() && trader->walker->IsWalking() && distance > kCamelsRope - 0.5F;
  // At 2.3 behind a walking trader, a walking camel goes on but a standing one waits until the gap
  // passes 2.5.
  if (distance > kCamelsRope || keepsPace) return walker->WalkTo(master);
  walker->Stand();
}

}  // namespace lanista
