#pragma once

#include "engine/core/component.h"

namespace lanista {

class Animator;
class FoodBasket;
class GoodsManPanel;
class NailManPanel;
class TimerPanel;

// Ends the day: everything that happens overnight happens here, in one fixed order.
class SleepManager : public Manager<SleepManager> {
 public:
  // The caller has frozen the player. Ignored while he is already asleep.
  void SleepTime();
  void FadeOn();
  void FadeOff();

  Wire<TimerPanel> timerPanel{this, "timerPanel"};
  Wire<FoodBasket> foodPanel{this, "foodPanel"};
  Wire<FoodBasket> winePanel{this, "winePanel"};
  Wire<FoodBasket> waterPanel{this, "waterPanel"};
  Wire<GoodsManPanel> goodsManPanel{this, "goodsManPanel"};
  Wire<NailManPanel> nailMan{this, "nailMan"};
  Wire<Animator> fader{this, "fader"};

 private:
  Routine Sleep();
  void BeginMorning();
  void RunDailyResets();
  void WarnOfShortages();
  void WakeUp();

  bool sleepRoutine_ = false;
};

}  // namespace lanista
