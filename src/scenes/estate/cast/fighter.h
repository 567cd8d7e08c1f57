#pragma once

#include "art/people/people.h"

namespace lanista {
class ChangeGladiatorStyle;
class ChangeGladiatorWeapon;
}  // namespace lanista

namespace lanista::scenes {

struct FighterLooks {
  ChangeGladiatorStyle& style;
  ChangeGladiatorWeapon& weapon;
};

// Gives a fighter the two components that dress and arm him.
//   const art::Fighter figure = art::AddFighter(body, variant);
//   const FighterLooks looks = AddFighterLooks(body, figure.wardrobe);
FighterLooks AddFighterLooks(Object& body, const art::Wardrobe& wardrobe);

}  // namespace lanista::scenes
