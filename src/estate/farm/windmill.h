#pragma once

#include "engine/core/component.h"

namespace lanista {

class Button;
class Label;

// Grinds wheat into food overnight. It is on the tower that the look ray hits, and stores nothing.
class Windmill : public Manager<Windmill> {
 public:
  void MakeBreadButton();
  void TakeWheatButton();
  void NextDayWindmill();

  void OnFrame() override;

  Wire<Label> ownedWheatTxt{this, "ownedWheatTxt"};
  Wire<Label> producedFoodTxt{this, "producedFoodTxt"};
  Wire<Button> makeBread{this, "makeBread"};
  Wire<Button> TakeButton{this, "TakeButton"};
  int ownedWheat = 0;
  int producedFood = 0;
  bool isWorkingForMakeBread = false;
  Wire<Object> oneDayInfo{this, "oneDayInfo"};
};

}  // namespace lanista
