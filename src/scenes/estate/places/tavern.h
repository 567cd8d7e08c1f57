#pragma once

#include <array>
#include <vector>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

struct DiceTable {
  // Has the mesh and a collider that ends below the felt, for a tag and an outline.
  Object* table = nullptr;
  // What the die lands on. Unseen walls, which the look ray ignores, stand 1.5 m high around it.
  Object* felt = nullptr;
  // At one end, and facing him from the other.
  Placement gambler;
  Placement player;
  // Over the felt just inside the walls, facing along the table: the die must leave the hand no further back.
  Placement release;
  Viewpoint throwView;
  // Steeply down, with the whole felt in sight.
  Viewpoint resultView;
};

struct Alcove {
  // Inside, beside the couch and facing the room.
  Placement bedside;
  // Just outside, facing in.
  Placement guest;
  // The curtain drawn across, hidden at first. Its origin is on the rail, so it can be swayed.
  Object* curtain = nullptr;
  Viewpoint view;
};

// The door is on the west side, behind a terrace. Its lamps burn day and night.
struct TavernPlace {
  Object* root = nullptr;
  // The room, and two thin volumes across the doorway that are more than a body's width apart.
  Bounds room;
  Bounds insideDoor;
  Bounds outsideDoor;
  Placement doorstep;
  // Behind the counter, and facing him across it.
  Placement innkeeper;
  Placement customer;
  DiceTable dice;
  Alcove alcove;
  std::array<Placement, 6> hostessRound;
  // Off the paths: on the floor under a seat 0.45 m high, facing the table.
  std::vector<Placement> seats;
  // For guests who stand at the counter or by the fire.
  std::array<Placement, 3> drinkers;
};

TavernPlace BuildTavern(Object& parent);

}  // namespace lanista::scenes
