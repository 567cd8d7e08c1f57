#pragma once

#include <vector>

#include "scenes/estate/places/arena.h"
#include "scenes/estate/places/building_site.h"
#include "scenes/estate/places/crypt.h"
#include "scenes/estate/places/farm.h"
#include "scenes/estate/places/forum.h"
#include "scenes/estate/places/harbour.h"
#include "scenes/estate/places/school.h"
#include "scenes/estate/places/slave_market.h"
#include "scenes/estate/places/tavern.h"
#include "scenes/estate/places/town_gate.h"

namespace lanista::scenes {

// All the scenery of the estate scene, and the spots and objects that the game is wired to. It holds no rules
// and no people.
struct Town {
  Object* root = nullptr;
  Arena arena;
  Forum forum;
  Harbour harbour;
  Crypt crypt;
  TownGate gate;
  School school;
  SlaveMarket slaveMarket;
  Farm farm;
  TavernPlace tavern;
  // In the forum.
  MarketCart marketCart;
  // Every torch, brazier and lit window. They start lit; see `art::FiresBurnAt`.
  std::vector<Object*> nightLights;
};

Town BuildTown(World& world);

}  // namespace lanista::scenes
