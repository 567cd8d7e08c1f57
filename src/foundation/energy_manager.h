#pragma once

#include "engine/core/component.h"

namespace lanista {

class Animator;
class Label;
class Slider;

// The player's own energy, which fishing and dice spend and a night's sleep brings back.
class EnergyManager : public Manager<EnergyManager> {
 public:
  static constexpr int kFull = 100;

  // For three seconds.
  void ShowEnergyPanel();
  void CloseEnergyPanel();

  void OnFrame() override;

  Wire<Animator> energyPanel{this, "energyPanel"};
  int energy = kFull;
  Wire<Label> sliderPercent{this, "sliderPercent"};
  Wire<Slider> energySlider{this, "energySlider"};
};

}  // namespace lanista
