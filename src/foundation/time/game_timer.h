#pragma once

#include "engine/core/component.h"

namespace lanista {

class Label;

// The estate's clock. It wraps at midnight, but only sleep makes a new day.
class GameTimer : public Manager<GameTimer> {
 public:
  void OnCreated() override;
  void OnFrame() override;

  // Clock units a second.
  float gameTimeUpperCount = 0;
  // Hours, with the minutes as the first two decimals: 13.25 is 13:25.
  float game_Time = 0;
  int game_Day = 1;
  Wire<Label> clockTxt{this, "clockTxt"};

 private:
  void StrikeHour(int hour);
  void ShowTime();
};

}  // namespace lanista
