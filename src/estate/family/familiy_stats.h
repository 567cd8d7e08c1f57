#pragma once

#include "engine/core/component.h"

namespace lanista {

class Label;
class Slider;

// What a night of this much illness costs in health.
int IllnessDamage(float ill, Rng& random);

// How one of the family is doing, on the member's own object. Whoever changes a value need not keep it within
// 0 to 100: the next frame does.
class FamiliyStats : public Component {
 public:
  void IllTime();
  void Save() const;
  // With no record the starting values stay.
  void Load();

  void OnFrame() override;

  float happynies = 0;
  float health = 0;
  float ill = 0;
  Wire<Slider> happyniesSlider{this, "happyniesSlider"};
  Wire<Slider> healthSlider{this, "healthSlider"};
  Wire<Slider> illSlider{this, "illSlider"};
  Wire<Label> happyniesPercentTxt{this, "happyniesPercentTxt"};
  Wire<Label> healthPercentTxt{this, "healthPercentTxt"};
  Wire<Label> illPercenTxt{this, "illPercenTxt"};
  int saveNumber = 0;
};

class FamilStatsManager : public Manager<FamilStatsManager> {
 public:
  // The night's roll, for the dead too.
  void FamilyIll();
  void SaveAll() const;
  void LoadAll();

  WireList<FamiliyStats> allFamilystats{this, "allFamilystats"};
};

}  // namespace lanista
