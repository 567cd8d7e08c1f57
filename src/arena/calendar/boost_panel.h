#pragma once

#include "engine/core/component.h"

namespace lanista {

class Slider;
class TournamentPanel;

// Between a tournament's bouts: a few seconds in which to give the first chosen gladiator one boost.
class BoostPanel : public Manager<BoostPanel> {
 public:
  enum class Boost { kStun, kDamage, kHeal, kCritical, kLifeSteal };
  static constexpr float kTimerFull = 6;
  // Their keys, in the same order.
  static constexpr char kLetters[] = "CVBNM";

  void Give(Boost boost);

  void OnEnabled() override;
  void OnFrame() override;

  Wire<Slider> timerSlider{this, "timerSlider"};
  Wire<TournamentPanel> tournamentPanel{this, "tournamentPanel"};
};

}  // namespace lanista
