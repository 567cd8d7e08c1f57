#pragma once

#include "engine/core/object.h"

namespace lanista {

class Button;
class Gladiator;
class Label;
class Slider;

// A gladiator's row in the medic's panel.
class MediscusGladiator : public Component {
 public:
  void SetGladiator();
  void OnFrame() override;

  Gladiator* myGladiator = nullptr;
  Wire<Label> gladiatorNameTxT{this, "gladiatorNameTxT"};
  Wire<Slider> healthBar{this, "healthBar"};
};

// Heals one gladiator a day. That the day's heal is spent is not stored.
class MediscusPanel : public Manager<MediscusPanel> {
 public:
  // Rows count from 1.
  void SelectMediscus(int row);
  void HealButton();
  void ResetHealButtonDay() { healable = true; }

  void OnEnabled() override;
  void OnFrame() override;

  bool healable = true;
  Gladiator* selectedGladiator = nullptr;

  WireList<MediscusGladiator> gladiator{this, "gladiator"};
  WireList<Button> allButtons{this, "allButtons"};
  Wire<Object> noGladiatorPanel{this, "noGladiatorPanel"};
  Wire<Label> healthTxt{this, "healthTxt"};
  Wire<Button> healthButton{this, "healthButton"};

 private:
  void Fill();
  void MarkChosen(const Button* btn);
};

}  // namespace lanista
