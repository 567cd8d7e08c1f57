#pragma once

#include "estate/staff/errand_runner.h"

namespace lanista {

class Button;
class Label;
class Slider;

enum class TraderEnum { Idle, Work, NoWork };

// What a night's trade makes of the stake, and in how many nights out of ten.
struct TradeOutcome {
  float factor;
  int nights;
  int nightsWithUpgrade;
};
constexpr TradeOutcome kTradeOutcomes[] = {{0.75F, 3, 2}, {1.2F, 3, 2}, {1.4F, 3, 4}, {1.7F, 1, 2}};
float DrawTradeFactor(Rng& rng, bool upgraded);

// Takes the player's money into town, and brings more or less of it back in the morning.
class Trader : public Staff<TraderEnum, ErrandRunner> {
 public:
  Trader() : Staff("trader") {}

  void StartWork();
  void TakeMoney();
  void SetCalculateProfit();

  void OnLateFrame() override;

  float earnedMoney = 0;
  int investPrice = 0;
  Wire<Label> earnedMoneyTxt{this, "earnedMoneyTxt"};
  Wire<Label> investTxt{this, "investTxt"};
  Wire<Label> totalMoneyTxt{this, "totalMoneyTxt"};
  Wire<Button> takeMoneyBtn{this, "takeMoneyBtn"};
  Wire<Button> startWorkBtn{this, "startWorkBtn"};
  Wire<Slider> investSlider{this, "investSlider"};
};

// Follows the trader everywhere.
class Camel : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

  Placement camelIdlePos;
  Wire<Trader> trader{this, "trader"};
  Wire<Walker> walker{this, "walker"};
};

}  // namespace lanista
