#pragma once

#include "engine/core/component.h"

namespace lanista {

class ChangeGladiatorStyle;
class ChangeGladiatorWeapon;
class GladiatorStats;

// Makes one of the arena's own bodies into a random fighter.
class GladiatorRandomItem : public Component {
 public:
  // Stats, weapons and an armour that matches the defense. It leaves him hidden.
  void SetRandomWeapon();
  // Poor weapons and plain armour, with the stats as they are.
  void SetGladiatorLowArmor();

  // What the odds are made from: 8 to 33.
  int _randomPowerPoint = 0;

  Wire<GladiatorStats> gladiatorStats{this, "gladiatorStats"};
  Wire<ChangeGladiatorWeapon> changeGladiatorWeapon{this, "changeGladiatorWeapon"};
  Wire<ChangeGladiatorStyle> changeGladiatorStyle{this, "changeGladiatorStyle"};
};

}  // namespace lanista
