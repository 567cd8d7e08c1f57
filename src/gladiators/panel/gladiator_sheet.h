/*
 * Declares the component that rewrites the open gladiator's numbers when it is enabled and again
 * on each late frame, so code that changes a stat need not tell the sheet.
 */
#pragma once

#include "engine/core/object.h"
#include "gladiators/main_stat.h"

namespace lanista {

class Image;
class Label;
class Slider;

// The open gladiator's numbers, kept up to date on whichever page they stand.
class GladiatorSheet : public Component {
 public:
  // Without an open gladiator it returns early and the widgets keep their last contents.
  void GetGladiatorStats();

  void OnEnabled() override { GetGladiatorStats(); }
  void OnLateFrame() override { GetGladiatorStats(); }

  Wire<Label> gladiatorLevelTxt{this, "gladiatorLevelTxt"};
  Wire<Label> gladiatorExpTxt{this, "gladiatorExpTxt"};
  Wire<Label> healthPercent{this, "healthPercent"};
  Wire<Label> staminaPercent{this, "staminaPercent"};
  Wire<Label> happinessPercent{this, "happinessPercent"};
  // This and courageValue take translated text, not a number.
  Wire<Label> happniesValue{this, "happniesValue"};
  Wire<Label> courageValue{this, "courageValue"};
  Wire<Slider> expSlider{this, "expSlider"};
  Wire<Slider> healthSlider{this, "healthSlider"};
  Wire<Slider> staminaSlider{this, "staminaSlider"};
  Wire<Slider> happinessSlider{this, "happinessSlider"};
  // Gets only a value; the sheet does not set its maximum.
  Wire<Slider> courageSlider{this, "courageSlider"};
  // From here to lifeStealBonus, a label is filled through its row in kBonuses, so a new one needs
  // a row too.
  Wire<Label> healthBonus{this, "healthBonus"};
  Wire<Label> defenseBonus{this, "defenseBonus"};
  Wire<Label> swordDefenseBonus{this, "swordDefenseBonus"};
  Wire<Label> daggerDefenseBonus{this, "daggerDefenseBonus"};
  Wire<Label> spearDefenseBonus{this, "spearDefenseBonus"};
  Wire<Label> heavyDefense{this, "heavyDefense"};
  Wire<Label> damageBonus{this, "damageBonus"};
  Wire<Label> criticBonus{this, "criticBonus"};
  Wire<Label> poisonBonus{this, "poisonBonus"};
  Wire<Label> stunBonus{this, "stunBonus"};
  Wire<Label> lifeStealBonus{this, "lifeStealBonus"};
  // Progress towards each stat's next point, in the order of kMainStats.
  WireList<Image> upperring{this, "upperring"};
};

}  // namespace lanista
