#pragma once

#include <string>
#include <vector>

#include "arena/stage/stat_sheet.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_listener.h"

namespace lanista {

class Gladiator;
class PlayerController;
class Slider;

// A row or a card that puts its fighter on the stat sheet while it is pointed at.
class FighterEntry : public Component, public PointerListener {
 public:
  void OnPointerEnter() override { sheet->selectedStats = myStats; }
  void OnPointerExit() override;

  StatSheet* sheet = nullptr;
  GladiatorStats* myStats = nullptr;
  Wire<Label> gladiatorNameTxt{this, "gladiatorNameTxt"};
};

// One of the school's own.
class GladiatorList : public FighterEntry {
 public:
  void OnFrame() override;

  Gladiator* myGladiator = nullptr;
  Color normalColor = kWhite;
  Color selectedColor = kWhite;
  Wire<Object> selectedInfo{this, "selectedInfo"};
  Wire<Object> awayInfo{this, "awayInfo"};
  Wire<Slider> healthBar{this, "healthBar"};
  Wire<Slider> staminaBar{this, "staminaBar"};
};

// An opponent.
class DuelObject : public FighterEntry {
 public:
  void GetRandomName();

  void OnFrame() override;

  std::string randomName;
  Wire<Label> cardHealth{this, "cardHealth"};
  Wire<Label> cardDamage{this, "cardDamage"};
  Wire<Object> highlight{this, "highlight"};
};

// Chooses who fights the opponents on its cards, and starts the fight.
class FightPanel : public Component, public StatSheet {
 public:
  static constexpr int kMostFighters = 3;

  void SelectGladiator(GladiatorList* row);

  void OnEnabled() override;
  void OnFrame() override { ShowStats(); }

  int selectableGladiatorMaxCount = kMostFighters;
  // In the order of their places in the arena. It outlasts the panel's closing.
  std::vector<GladiatorList*> selectGladiator;

  WireList<GladiatorList> gladiatorList{this, "gladiatorList"};
  WireList<DuelObject> duelObject{this, "duelObject"};
  Wire<Object> noGladiatorInfo{this, "noGladiatorInfo"};
  Wire<Label> selectGladiatorLimit{this, "selectGladiatorLimit"};

 protected:
  void StartFight(int opponents, void (PlayerController::*close)(), void (Gladiator::*enter)());

 private:
  void ShowChoice();
  void FieldOpponents(int count);
};

class DuelPanel : public FightPanel {
 public:
  void DuelButton();
};

class TournamentPanel : public FightPanel {
 public:
  void TournamentButton();
};

}  // namespace lanista
