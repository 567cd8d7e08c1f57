/*
 * Runs a bet from the dealt cards to the payout. SetUI puts fighters from
 * GladiatorvsManager::readyGladiator on both teams' cards, sums each team's power and draws the
 * odds from the two sums. SelectTeamA or SelectTeamB then keeps the odds of the chosen team, Bet
 * takes the stake and starts the fight, and WinBet pays out. OnFrame copies the current state to
 * the labels, marks and button.
 */
#include "arena/betting/bettor_panel.h"

#include <algorithm>

#include "arena/betting/odds.h"
#include "arena/calendar/win_arena_prize_manager.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiator_random_item.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_manager.h"
#include "engine/core/display_settings.h"
#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/text/text.h"
#include "gladiators/gladiator_stats.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr float kHighestStake = 3000;

// Gives the team's power.
int DealCards(const WireList<BetGladiator>& cards, size_t firstBody, int count) {
  int power = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    // Each card is hidden first, so a smaller team leaves none of an earlier, larger one on show.
    // A count above the number of cards shows none and gives power 0.
    cards[i].Owner().Hide();
    if (int(i) >= count || count > int(cards.size())) continue;
    // Both teams share one list of bodies: team A's start at 0 and team B's at kTeamSize.
    const EnemyGladiator& body = GladiatorvsManager::Instance->readyGladiator[firstBody + i];
    cards[i].Show(*body.gladiatorStats);
    power += body.gladiatorRandomItem->_randomPowerPoint;
  }
  return power;
}

}  // namespace

void BetGladiator::Show(const GladiatorStats& stats) {
  gladiatorStats = &stats;
  health->SetText(Whole(stats.maxHealth));
  damage->SetText(Whole(stats.damage));
  Owner().Show();
}

void BetGladiator::OnPointerEnter() { BettorPanel::Instance->selectedStats = gladiatorStats; }

// A finger has to be lifted for the stats under it to be read.
void BetGladiator::OnPointerExit() {
  if (!Display().touch && BettorPanel::Instance) BettorPanel::Instance->selectedStats = nullptr;
}

void BettorPanel::SetUI(int teamACount, int teamBCount) {
  const int powerOfA = DealCards(teamABetGladiator, 0, teamACount);
  const int powerOfB = DealCards(teamBBetGladiator, GladiatorvsManager::kTeamSize, teamBCount);
  _teamACount = teamACount;
  _teamBCount = teamBCount;
  const Odds odds = DrawOdds(powerOfA, powerOfB, Random());
  teamABet = odds.teamA;
  teamBBet = odds.teamB;
  betPrice = selectedBetValue = 0;
}

void BettorPanel::SelectTeamA() {
  selectedBetValue = teamABet;
  GladiatorvsManager::Instance->SelectedTeamA();
}

void BettorPanel::SelectTeamB() {
  selectedBetValue = teamBBet;
  GladiatorvsManager::Instance->SelectedTeamB();
}

void BettorPanel::Bet() {
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  fights.tournamentVs = false;
  PlayerController::Instance->CloseBettorPanel();
  ArenaManager::Instance->Watch();
  // Read before the slider is reset below, and kept because WinBet needs the stake later.
  betPrice = betSlider->Value();
  Store().Add(keys::kMoney, -betPrice);
  betSlider->SetValue(0);
  fights.SetAiTeamSize(_teamACount);
  fights.SetSecondAiTeamSize(_teamBCount);
  fights.StartVs();
  fights.betFinishToday = true;
  quest::kBet.Complete(Store());
}

void BettorPanel::WinBet() {
  // Bet has already taken the stake, and the odds include it: 100 staked at 1.5 pays 150, a gain
  // of 50.
  const int payout = Truncate(betPrice * selectedBetValue);
  Store().Add(keys::kMoney, float(payout));
  WinArenaPrizeManager::Instance->OpenPrizePanel({payout}, nullptr);
  // With both at 0, a second call would add no money.
  betPrice = selectedBetValue = 0;
}

void BettorPanel::OnFrame() {
  ShowStats();
  HighlightCards();
  ShowStake();
}

void BettorPanel::HighlightCards() {
  for (const auto* team : {&teamABetGladiator, &teamBBetGladiator}) {
    for (BetGladiator* card : *team) card->highlight->SetActive(card->gladiatorStats == selectedStats);
  }
}

void BettorPanel::ShowStake() {
  const float money = Store().Get(keys::kMoney);
  // The stake can't exceed the money in hand or kHighestStake: 5000 gives a maximum of 3000, and a
  // debt gives 0.
  betSlider->SetMax(std::clamp(float(Truncate(money)), 0.0F, kHighestStake));
  const float stake = betSlider->Value();
  sliderMoneyValue->SetText(Whole(stake));
  totalMoneyTxt->SetText(Whole(money));
  earnedMoney->SetText(Whole(selectedBetValue * stake));
  totalOddsBet->SetText(Fixed(selectedBetValue, 2));
  teamABetValue->SetText(Fixed(teamABet, 2));
  teamBBetValue->SetText(Fixed(teamBBet, 2));

  const bool chosen = selectedBetValue > 0;
  // The first body belongs to team A, so its flag stands for the whole team. It can't tell that no
  // team is chosen yet, so both marks also need `chosen`.
  const bool backsA = GladiatorvsManager::Instance->readyGladiator[0].selectedBet;
  teamAMark->SetActive(chosen && backsA);
  teamBMark->SetActive(chosen && !backsA);
  // Bet checks neither condition itself and relies on this button state.
  betBtn->SetInteractable(chosen && stake > 0);
}

}  // namespace lanista
