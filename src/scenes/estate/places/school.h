#pragma once

#include <array>
#include <vector>

#include "scenes/estate/places/building_site.h"

namespace lanista::scenes {

// Every Object* below that the player uses carries its own collider, ready for a tag and an outline.

struct StorageChest {
  Object* box = nullptr;
  // Its hinge lies on its side, so the lid opens by a yaw just as a door does.
  Hinge lid;
  Placement user;
};

struct ChestSite : BuildingSite {
  // Under `building`.
  StorageChest chest;
};

struct MastersHouse {
  Object* bed = nullptr;
  Object* desk = nullptr;
  StorageChest chest;
  ChestSite secondChest;
  // Where the player wakes, facing into the room.
  Placement bedside;
  Placement deskUser;
  // On the porch, looking over the yard: a good first sight of the game.
  Placement porch;
};

// One of the sixteen places to train.
struct TrainingPlace {
  // Facing the piece, or on the mat, or on the starting sill of the course.
  Placement trainee;
  // Strength has five and defense four, from the cheapest (art/training/training_pieces.h), all hidden and
  // on the same spot. Agility and vitality have one, which is shown.
  std::vector<Object*> pieces;
};

struct TrainingYard {
  std::array<TrainingPlace, 4> strength;
  std::array<TrainingPlace, 4> defense;
  std::array<TrainingPlace, 4> agility;
  std::array<TrainingPlace, 4> vitality;
  // A loop round the yard that starts just beyond the sills.
  std::array<Placement, 7> runningCourse;
  // A ring in the middle of the yard, with room to lie down at each.
  std::array<Placement, 8> idleSpots;
  // The trainer's round, between the ring and the pieces.
  std::array<Placement, 4> doctoreRound;
};

// A sleeping shed or the toilet.
struct Hut : BuildingSite {
  // Under `building`; it opens inward. The player must be able to open it: the hut may be built around him.
  Hinge door;
  // Outside, facing the door.
  Placement doorstep;
  // Off the paths. In a shed: the middle of the mattress's top, facing the foot of the bed. In the toilet:
  // the floor under the seat, facing the door.
  Placement inside;
};

struct ForgeSite : BuildingSite {
  // Where the smith waits while there is no forge, where he waits in it, and where he stands at the anvil.
  Placement waitWithout;
  Placement wait;
  Placement anvil;
};

// Along the portico by the gate, each in front of the things of his trade.
struct StaffSpots {
  Placement architect;
  Placement medic;
  Placement trader;
  Placement bandit;
  Placement doctore;
  Placement camel;
};

// Two thin volumes across a gateway, more than a body's width apart. The last one touched tells the side.
struct Border {
  Bounds inside;
  Bounds outside;
};

// The walled school. Its main gate is at (-27, -45), and the farm lies through the south one.
struct School {
  Object* root = nullptr;
  // Under the main arch, facing the street. Its doors stand open.
  Placement gateway;
  DoubleDoor gate;
  Border townBorder;
  Border farmBorder;
  MastersHouse house;
  TrainingYard yard;
  std::array<Hut, 7> sheds;
  Hut toilet;
  ForgeSite forge;
  Object* well = nullptr;
  // On the ground beside the well.
  Placement bucket;
  StaffSpots staff;
  // Two outside the main gate and one inside the south one.
  std::array<Placement, 3> guardPosts;
  // A sentry's walk round the outside of the course.
  std::array<Placement, 4> guardRound;
};

School BuildSchool(Object& parent);

}  // namespace lanista::scenes
