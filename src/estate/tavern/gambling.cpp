/*
 * A wager passes from the panel to the gambler, who keeps it until the die has settled. The panel
 * checks energy and choice, and takes the stake at once. An animation event later throws the die,
 * and a routine waits for it, shows it close up and settles the bet. The interlude begun in Play()
 * lasts until DiceReset() ends it.
 */
#include "estate/tavern/gambling.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "estate/tavern/dice.h"
#include "foundation/audio_manager.h"
#include "foundation/energy_manager.h"
#include "foundation/keys.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "player/ambient/lookers.h"
#include "player/panels/interlude.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr int kHighestStake = 2000;
constexpr float kCloseUpDistance = 0.55F;

}  // namespace

int Wager::Payout(int winningNumber) const {
  // A bet of 100 on 4 pays 500 when a 4 is thrown, and on even it pays 200. The stake is already
  // gone, so the gains are 400 and 100. The codes 7 and 8 can't match a face.
  if (selectedNumber == winningNumber) return bet * kNumberPays;
  return selectedNumber == (winningNumber % 2 == 0 ? kEven : kOdd) ? bet * kParityPays : 0;
}

void GamblingPanel::OnEnabled() {
  // No choice carries over, so Roll() will warn until one is made.
  Select(0);
  moneySlider->SetValue(0);
}

void GamblingPanel::Select(int number) {
  selectedNumber_ = number;
  // The first mark stands for number 1, so 0 clears them all.
  for (size_t i = 0; i < diceSelected.size(); ++i) diceSelected[i].SetActive(int(i) + 1 == number);
}

void GamblingPanel::OnFrame() {
  // Whole coins within limits: 3500 gives 2000, 1.9 gives 1, and a debt gives 0.
  moneySlider->SetMax(float(std::clamp(Truncate(Store().Get(keys::kMoney)), 0, kHighestStake)));
  moneyTxt->SetText(Whole(moneySlider->Value()));
  maxMoneyTxt->SetText(Whole(moneySlider->Max()));
  rollBtn->SetInteractable(moneySlider->Value() >= 1);
}

void GamblingPanel::Roll() {
  EnergyManager& energy = *EnergyManager::Instance;
  // One point is enough to roll. From 4 the cost of 10 leads to -6, which ShowEnergyPanel() raises
  // to 0.
  if (energy.energy < 1) {
    energy.ShowEnergyPanel();
    return Warn("I don't have enough energy to do this"_t, {2, 2});
  }
  if (selectedNumber_ == 0) return Warn("You must choose a dice"_t, {2, 2});

  const Wager wager{selectedNumber_, Truncate(moneySlider->Value())};
  PlayerController::Instance->CloseGamblingPanel(true);
  gamblingMan->Play(wager);
  Store().Add(keys::kMoney, -float(wager.bet));
  energy.energy -= kRollEnergy;
  energy.ShowEnergyPanel();
}

void GamblingMan::Play(Wager wager) {
  wager_ = wager;
  Interlude::Instance->Begin();
  PlayerCameraController::Instance->ClosePlayerCamera();
  gamblingCamera->Show();
  lookAtPlayer->SetEnabled(false);
  anim->SetTrigger("dice");
}

void GamblingMan::DiceOpenEvent() {
  dice->Throw();
  PlaySfx(Clips().diceSfx, 0.5F, 0.15F);
  // The die is shown and tumbling by now, so IsAtRest() stays false until it has settled.
  StartRoutine(WatchDie());
}

Routine GamblingMan::WatchDie() {
  while (!dice->IsAtRest()) co_await NextFrame();
  // Backing off along the camera's own line of sight puts the die in the middle of the view,
  // wherever it came to lie.
  showDiceCamera->SetPosition(dice->Owner().Position() - showDiceCamera->Forward() * kCloseUpDistance);
  showDiceCamera->Show();
  gamblingCamera->Hide();
  lookAtPlayer->SetEnabled(true);
  co_await Seconds(3);
  DiceReset();
}

void GamblingMan::DiceReset() {
  // A lost bet pays 0 and skips the block, since the stake was taken in Roll().
  if (const int payout = wager_.Payout(dice->winningNumber())) {
    Store().Add(keys::kMoney, float(payout));
    PlaySfx(Clips().takeCoin, 0.5F);
    quest::kWinDice.Complete(Store());
  }
  dice->Owner().Hide();
  PlayerController::Instance->ShowPanel(*PlayerController::Instance->gambling);
  PlayerCameraController::Instance->OpenPlayerCamera();
  showDiceCamera->Hide();
  Interlude::Instance->End();
}

}  // namespace lanista
