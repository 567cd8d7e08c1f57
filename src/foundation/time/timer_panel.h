#pragma once

#include "engine/core/component.h"

namespace lanista {

class Button;
class Label;
class Slider;

// Once a day the player may let a few hours fly by.
class TimerPanel : public Component {
 public:
  void TimerButton();
  // Each night.
  void SleepTimer();

  void OnFrame() override;

  Wire<Slider> timerSlider{this, "timerSlider"};
  Wire<Object> watchEffect{this, "watchEffect"};
  Wire<Label> timerTxt{this, "timerTxt"};
  Wire<Button> timerButton{this, "TimerButton"};
  bool timerOn = false;
  int targetClock = 0;

 private:
  void Stop();

  // Real seconds since the skip began.
  float timer_ = 0;
};

}  // namespace lanista
