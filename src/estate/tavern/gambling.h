#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;
class Button;
class Dice;
class GamblingMan;
class Label;
class NpcLookPlayer;
class Slider;

// What the player has backed, and with how much.
struct Wager {
  static constexpr int kEven = 7;
  static constexpr int kOdd = 8;
  static constexpr int kNumberPays = 5;
  static constexpr int kParityPays = 2;

  int Payout(int winningNumber) const;

  // None, a number from 1 to 6, kEven or kOdd.
  int selectedNumber = 0;
  int bet = 0;
};

// Where the wager is made.
class GamblingPanel : public Component {
 public:
  static constexpr int kRollEnergy = 10;

  void Select(int number);
  void Roll();

  void OnEnabled() override;
  void OnFrame() override;

  // The marks of the eight choices, in the order of their numbers.
  WireList<Object> diceSelected{this, "diceSelected"};
  Wire<Slider> moneySlider{this, "moneySlider"};
  Wire<Label> moneyTxt{this, "moneyTxt"};
  Wire<Label> maxMoneyTxt{this, "maxMoneyTxt"};
  Wire<Button> rollBtn{this, "rollBtn"};
  Wire<GamblingMan> gamblingMan{this, "gamblingMan"};

 private:
  int selectedNumber_ = 0;
};

// The gambler, who throws the die, shows how it lies, and pays.
class GamblingMan : public Component {
 public:
  // The stake has been taken and the panel hidden. He shows it again when all is settled.
  void Play(Wager wager);
  // The event of his throw.
  void DiceOpenEvent();

  Wire<Animator> anim{this, "anim"};
  Wire<NpcLookPlayer> lookAtPlayer{this, "lookAtPlayer"};
  Wire<Dice> dice{this, "dice"};
  Wire<Object> gamblingCamera{this, "gamblingCamera"};
  Wire<Object> showDiceCamera{this, "showDiceCamera"};

 private:
  Routine WatchDie();
  void DiceReset();

  Wager wager_;
};

}  // namespace lanista
