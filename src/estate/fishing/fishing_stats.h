#pragma once

#include "engine/core/component.h"
#include "foundation/keys.h"

namespace lanista {

class Label;
class Slider;

namespace keys {
constexpr FloatKey kFishExp{"fishexp"};
constexpr FloatKey kFishLevel{"fishlevel"};
}  // namespace keys

// A hundred make a level, and what is over is lost.
void AddFishingExperience(SettingsStore& store, int amount);

// Shows the player's fishing level, and how far he is towards the next.
class FishingStats : public Component {
 public:
  void OnFrame() override;

  Wire<Slider> fishingStatsSlider{this, "fishingStatsSlider"};
  Wire<Label> fishingLvltxt{this, "fishingLvltxt"};
  Wire<Label> fishingStatsSliderValue{this, "fishingStatsSliderValue"};
};

}  // namespace lanista
