#pragma once

#include <vector>

#include "art/motion/graphs.h"
#include "art/people/role.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace lanista {
class EquipmentPart;
class HeadLook;
class Ragdoll;
class Rig;
}  // namespace lanista

namespace lanista::art {

// A dressed and animated person, standing on the object's origin and facing +Z. Meshes are made when first
// seen.
//   const Figure son = AddPerson(object, Role::kSon);
//   rules.myAnim = &son.animator;
//   rules.flute = &son.Holding(Prop::kFlute);
struct Figure {
  // The object that shows or hides a prop. One that the role does not always carry starts hidden.
  Object& Holding(Prop prop) const;

  Rig& rig;
  Animator& animator;
  HeadLook& headLook;
};

// Variants change the face, hair, build and colours of slaves, guards, guests, hostesses and townspeople.
Figure AddPerson(Object& object, Role role, int variant = 0);
// Guests usually sit and most others stand. Roles with work of their own keep their manner whatever is asked.
Figure AddPerson(Object& object, Role role, int variant, Manner manner);

// One object for each model, at its item's number. Number 0 is the bare look, or a hand named "Unarmed".
// The four bare looks start shown and all else hidden.
struct Wardrobe {
  EquipmentPart *arm, *chest, *leg, *helmet;
  std::vector<Object*> arms, chests, legs, helmets;
  std::vector<Object*> axe, daggerRight, spear, sword;
  std::vector<Object*> daggerLeft, shield, net;
};

struct Fighter : Figure {
  Ragdoll& ragdoll;
  Wardrobe wardrobe;
};

Fighter AddFighter(Object& object, int variant);

// A spectator of a few dozen triangles, for a MeshRenderer or Pen::Stamp. Some variants cheer with raised
// arms.
constexpr int kSpectatorCount = 16;
MeshPtr Spectator(int variant);

}  // namespace lanista::art
