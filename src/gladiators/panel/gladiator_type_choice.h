#pragma once

#include "engine/core/object.h"

namespace lanista {

class Button;
class Label;
enum class GladiatorType;

// From level 3 the panel asks, each time it opens, what kind of fighter he is to be. The answer is final.
class GladiatorTypeChoice : public Component {
 public:
  void GladiatorTypePanelON();

  void MurmilloButton();
  void DimacharusButton();
  void RetiraiusButton();
  void HoplomachusButton();
  void GallusButton();

  void OnEnabled() override { GladiatorTypePanelON(); }

  // Which types are offered without the doctore's upgrades.
  bool boolMurmillo = false, boolDimachaerus = false, boolRetiarius = false;
  bool boolHoplomachus = false, boolGallus = false;

  Wire<Button> murmilloBtn{this, "murmilloBtn"};
  Wire<Button> dimachaerusBtn{this, "dimachaerusBtn"};
  Wire<Button> retiariusBtn{this, "retiariusBtn"};
  Wire<Button> hoplomachusBtn{this, "hoplomachusBtn"};
  Wire<Button> gallusBtn{this, "gallusBtn"};
  Wire<Object> gladiatorTypePanel{this, "gladiatorTypePanel"};
  Wire<Label> availablegladiatorType{this, "availablegladiatorType"};

 private:
  void Choose(GladiatorType type);
};

}  // namespace lanista
