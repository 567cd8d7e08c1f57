/*
 * Adds to a body the components that change its armour and its weapons, and points them at the
 * matching parts of the wardrobe. Both are returned, so that the caller can finish the wiring, as
 * the gladiators' builder does with their gladiator field.
 */
#include "scenes/estate/cast/fighter.h"

#include "engine/kits/equipment_part.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"

namespace lanista::scenes {

FighterLooks AddFighterLooks(Object& body, const art::Wardrobe& wardrobe) {
  auto& style = body.Add<ChangeGladiatorStyle>();
  // These four are dereferenced, so the wardrobe must have them all. The rest is handed on as it
  // stands.
  style.arm = *wardrobe.arm;
  style.chest = *wardrobe.chest;
  style.leg = *wardrobe.leg;
  style.helmet = *wardrobe.helmet;
  style.arms = wardrobe.arms;
  style.chests = wardrobe.chests;
  style.legs = wardrobe.legs;
  style.helmets = wardrobe.helmets;

  auto& weapon = body.Add<ChangeGladiatorWeapon>();
  weapon.axe = wardrobe.axe;
  weapon.daggerRight = wardrobe.daggerRight;
  weapon.spear = wardrobe.spear;
  weapon.sword = wardrobe.sword;
  weapon.daggerLeft = wardrobe.daggerLeft;
  weapon.shield = wardrobe.shield;
  weapon.net = wardrobe.net;
  return {style, weapon};
}

}  // namespace lanista::scenes
