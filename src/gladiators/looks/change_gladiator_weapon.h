#pragma once

#include <vector>

#include "engine/core/component.h"
#include "gladiators/equipment.h"

namespace lanista {

class Gladiator;

// The weapons that a fighter is seen to hold. The arena arms its own by showing a model:
//   weapons.AIClearRight();
//   weapons.sword[2]->Show();
class ChangeGladiatorWeapon : public Component {
 public:
  void AIClearRight() { HideModels(Hand::kRight); }
  void AIClearLeft() { HideModels(Hand::kLeft); }

  // These two only on a gladiator. A hand holds one thing, so each lets go of what it held.
  void TakeWeapon(const Item& newItem, Hand hand, bool soundoff);
  void Clear(Hand hand);

  // By item number; 0 is an empty hand named "Unarmed".
  std::vector<Object*> axe, daggerRight, spear, sword;
  std::vector<Object*> daggerLeft, shield, net;
  int selectedleftWeaponNumber = 0;
  int selectedrightWeaponNumber = 0;
  // None on the arena's own fighters.
  Gladiator* gladiator = nullptr;

 private:
  void HideModels(Hand hand);
};

}  // namespace lanista
