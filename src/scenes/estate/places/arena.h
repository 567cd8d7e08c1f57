#pragma once

#include <array>
#include <vector>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

// One team's way in: a tunnel under the stands with two barred gates.
struct ArenaSide {
  // Where the fighters wait, behind the first gate and four seconds' walk from the second.
  std::array<Placement, 4> starts;
  DoubleDoor firstGate;
  // Opens on the sand.
  DoubleDoor secondGate;
  // Where they walk to and taunt, facing the other team.
  std::array<Placement, 4> entrances;
};

struct ArenaCell {
  Placement waiting;
  DoubleDoor door;
};

// The board beside the front door. Its faces are empty objects that look at the reader along their +Z.
struct WarSignBoard {
  // Has the board's mesh and collider, for a tag and an outline.
  Object* board = nullptr;
  // As the reader sees them: the tournament's poster on the left, the duel's notice on the right.
  Object* poster = nullptr;
  Object* duelNotice = nullptr;
  // The room for each of the two, in metres.
  Vec2 sheetSize{0};
  // Above the board, for a marker that can be seen from the forum.
  Object* marker = nullptr;
  Viewpoint view;
  Placement reader;
};

// The sand is a circle of radius 15 about the origin. Left and right are as seen from `spectatorView`.
struct Arena {
  Object* root = nullptr;
  Placement middle;
  // The player's side enters from the right (east), the enemy from the left.
  ArenaSide own;
  ArenaSide enemy;
  ArenaCell leftCell;
  ArenaCell rightCell;
  // Between the public's passage and the sand.
  DoubleDoor visitorsGate;
  std::vector<Placement> walkPoints;
  // They face the spectator.
  std::vector<Placement> victorySpots;

  Viewpoint spectatorView;
  // Unseen walls and a ceiling that keep the free camera over the sand. Hidden at first.
  Object* cameraBounds = nullptr;
  // The cheering crowd in the stands. Hidden at first.
  Object* crowd = nullptr;
  // The glow of each fire around the sand; each has a Billboard.
  std::vector<Object*> lightSprites;

  // Outside, to the south.
  Placement frontDoor;
  WarSignBoard warSign;
  // Beside his booth, facing the street.
  Placement bettor;
  std::array<Placement, 2> guards;
};

Arena BuildArena(Object& parent);

}  // namespace lanista::scenes
