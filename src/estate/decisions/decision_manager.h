#pragma once

#include "engine/core/component.h"
#include "engine/store/settings_store.h"
#include "foundation/text/text.h"

namespace lanista {

// Six stories, each told once, on the mornings of even days. Answering is the only way out of one.
class DecisionManager : public Manager<DecisionManager> {
 public:
  static constexpr int kStoryCount = 6;
  // The number of the next story, from 1.
  static constexpr IntKey kPanelCount{"decisionpanelcount"};

  void OpenDecisionPanel();
  // Moves on to the next story. By itself it is the answer that changes nothing.
  void CloseDecisionPanel();

  void GiveMoneyToBeggar();
  void StealHerMoney();
  void DonateFood();
  void IgnoreTheMessage() { CloseWithTip("Caesar does not forget this."_t); }
  void TakeLeft();
  void TakeRight();
  void Left() { Bet(); }
  void Right() { Bet(); }
  void ThirdHundredCoin();
  void ThirdHundredOneCoin() { CloseWithTip("I don't support greedy schools"_t); }
  void TakeSupport();

  // The stories, in the order in which they are told.
  WireList<Object> panels{this, "panels"};

 private:
  int PanelCount() const;
  bool Toss() const;
  void Bet();
  void CloseWithTip(Text tip);
};

}  // namespace lanista
