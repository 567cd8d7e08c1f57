#pragma once

#include <vector>

#include "arena/stage/stat_sheet.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_listener.h"

namespace lanista {

class Button;
class GladiatorStats;
class Label;
class Slider;

// One fighter's card. While the pointer is on it, the panel shows his stats.
class BetGladiator : public Component, public PointerListener {
 public:
  void Show(const GladiatorStats& stats);

  void OnPointerEnter() override;
  void OnPointerExit() override;

  const GladiatorStats* gladiatorStats = nullptr;
  Wire<Label> health{this, "health"};
  Wire<Label> damage{this, "damage"};
  Wire<Object> highlight{this, "highlight"};
};

// The bettor's book: the two teams, their odds, the stake and the payout.
class BettorPanel : public Manager<BettorPanel>, public StatSheet {
 public:
  // Fills the cards, draws the odds and forgets the chosen team.
  void SetUI(int teamACount, int teamBCount);
  void SelectTeamA();
  void SelectTeamB();
  void Bet();
  void WinBet();

  void OnFrame() override;
  void OnDisabled() override { selectedStats = nullptr; }

  // The odds of the chosen team, or 0.
  float selectedBetValue = 0;
  float teamABet = 0;
  float teamBBet = 0;
  // The stake of the running bet.
  float betPrice = 0;
  int _teamACount = 0;
  int _teamBCount = 0;

  Wire<Label> totalMoneyTxt{this, "totalMoneyTxt"};
  Wire<Slider> betSlider{this, "betSlider"};
  Wire<Label> sliderMoneyValue{this, "sliderMoneyValue"};
  Wire<Label> earnedMoney{this, "earnedMoney"};
  Wire<Label> totalOddsBet{this, "totalOddsBet"};
  Wire<Button> betBtn{this, "betBtn"};
  Wire<Label> teamABetValue{this, "teamABetValue"};
  Wire<Label> teamBBetValue{this, "teamBBetValue"};
  Wire<Object> teamAMark{this, "teamAMark"};
  Wire<Object> teamBMark{this, "teamBMark"};
  WireList<BetGladiator> teamABetGladiator{this, "teamABetGladiator"};
  WireList<BetGladiator> teamBBetGladiator{this, "teamBBetGladiator"};

 private:
  void HighlightCards();
  void ShowStake();
};

}  // namespace lanista
