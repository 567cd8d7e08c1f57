#pragma once

#include "engine/core/object.h"

namespace lanista {

class Button;
class Gladiator;
class Label;
class Slot;
class TrainingPanel;

// The gladiator whose panel is open, if any.
Gladiator* OpenGladiator();

// The panel's four tabs and its gear cells.
class GladiatorPanel : public Component {
 public:
  // Fills the cells with his gear, and lets the hands take what his type fights with.
  void SetGladiatorInventory();

  void CharacterButton();
  void StatsButton();
  void TrainButton();
  void BrainButton();
  void ButtonSfx();

  void OnEnabled() override { SetGladiatorInventory(); }
  void OnFirstFrame() override { OpenPanels(*characterPanel, *characterButton); }
  void OnFrame() override;

  Wire<Object> characterPanel{this, "characterPanel"};
  Wire<Object> statsPanel{this, "statsPanel"};
  Wire<Object> trainPanel{this, "trainPanel"};
  Wire<Object> brainPanel{this, "brainPanel"};
  Wire<Button> characterButton{this, "characterButton"};
  Wire<Button> statsButton{this, "statsButton"};
  Wire<Button> trainingButton{this, "trainingButton"};
  Wire<Button> brainBtn{this, "brainBtn"};
  Wire<TrainingPanel> trainingPanel{this, "trainingPanel"};
  Wire<Label> gladiatorCanvasNameTxt{this, "gladiatorCanvasNameTxt"};
  Wire<Slot> helmetSlot{this, "helmetSlot"};
  Wire<Slot> armorSlot{this, "armorSlot"};
  Wire<Slot> legSlot{this, "legSlot"};
  Wire<Slot> armSlot{this, "armSlot"};
  // The weapon hand and the off hand.
  Wire<Slot> swordSlot{this, "swordSlot"};
  Wire<Slot> shieldSlot{this, "shieldSlot"};

 private:
  void OpenPanels(Object& panel, const Button& btn);
};

}  // namespace lanista
