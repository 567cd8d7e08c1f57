#pragma once

#include "estate/family/family_member.h"

namespace lanista {

class Cow;
class Label;
class Slider;

// Keeps the hay store, and feeds the animals from it. It is on her object, beside her FamilyMember.
class MotherInLaw : public Manager<MotherInLaw> {
 public:
  void StorageButton();
  void TakeButton();
  // Any hay at all makes a full meal.
  void IAMHungry(Cow& animal);

  void OnFrame() override;

  Wire<FamilyMember> member{this, "member"};
  Wire<Label> storagedTotalHayTxt{this, "storagedTotalHayTxt"};
  Wire<Label> totalhayTxt{this, "totalhayTxt"};
  Wire<Slider> haySlider{this, "haySlider"};
  Wire<Button> storageButton{this, "storageButton"};
  Wire<Button> takeButton{this, "takeButton"};
  Wire<Label> percentTxt{this, "percentTxt"};
};

}  // namespace lanista
