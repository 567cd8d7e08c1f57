#pragma once

#include <vector>

#include "engine/core/component.h"

namespace lanista {

class EquipmentPart;
class Gladiator;
struct Item;

// The armour that a fighter is seen to wear.
//   style.helmetSelected = 3;
//   style.BakeTime();
class ChangeGladiatorStyle : public Component {
 public:
  // Shows the selected variant of each region. A gladiator loses the item of a region that is bare.
  void BakeTime();
  // Only on a gladiator. What is not armour is ignored.
  void TakeNewItem(const Item& newItem);
  void TakeOff(const Item& item);

  void OnFirstFrame() override { BakeTime(); }

  Wire<EquipmentPart> arm{this, "arm"};
  Wire<EquipmentPart> chest{this, "chest"};
  Wire<EquipmentPart> leg{this, "leg"};
  Wire<EquipmentPart> helmet{this, "helmet"};
  // By item number; 0 is the bare look.
  std::vector<Object*> arms, chests, legs, helmets;
  int armSelected = 0;
  int chestSelected = 0;
  int legSelected = 0;
  int helmetSelected = 0;
  // None on the arena's own fighters.
  Gladiator* gladiator = nullptr;
};

}  // namespace lanista
