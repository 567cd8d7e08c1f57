#pragma once

#include <array>
#include <vector>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

struct Stall {
  // The counter with its goods: has their mesh and a collider, for a tag and an outline.
  Object* counter = nullptr;
  // Within arm's reach of the street, so that the keeper can be looked at too.
  Placement keeper;
  Placement customer;
};

// A stall whose wares the game lays out. Each spot is on the table's top and faces the customer.
struct DisplayStall : Stall {
  // A metre apart: room for a weapon, a shield or a piece of armour.
  std::array<Placement, 4> displays;
};

struct ToolStall : Stall {
  // On the table's top.
  std::array<Placement, 3> medicines;
  std::array<Placement, 3> syringes;
  // On the ground at either end of the table.
  Placement rod;
  Placement sack;
};

struct Forum {
  Object* root = nullptr;
  Vec3 fountain{0};
  Stall food;
  Stall wine;
  Stall water;
  // Fabric, oil, salt and worms.
  Stall goods;
  // Nails, wood and iron.
  Stall nails;
  Stall alchemist;
  ToolStall tools;
  DisplayStall weapons;
  DisplayStall shields;
  DisplayStall armour;
  // A free plot of 3.5 by 2.5 m, served from its front.
  Placement marketCart;
  // Open spots all over the square, for strolling townspeople and for errands.
  std::vector<Placement> walkPoints;
  // Pairs of spots that face each other, out of everyone's way, for people who stand and talk.
  std::vector<Placement> bystanders;
};

Forum BuildForum(Object& parent);

}  // namespace lanista::scenes
