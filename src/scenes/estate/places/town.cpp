/*
 * Assembles the whole town under one root object and collects what each place hands back into a
 * Town. Surroundings and streets come first, then the places, and last the steps that need
 * finished places: the market cart, the list of lights and the landmarks.
 */
#include "scenes/estate/places/town.h"

#include "art/town/site.h"
#include "engine/core/world.h"
#include "scenes/estate/places/streets.h"

namespace lanista::scenes {
namespace {

// Named spots, which let a script say where to go.
void AddLandmarks(const Town& town) {
  // Scripts find these by name, so renaming one breaks whatever refers to it. Each borrows a spot
  // that its place already offers and moves along with it.
  const std::pair<const char*, Placement> landmarks[] = {
      {"atArena", town.arena.frontDoor},
      {"atForum", town.forum.food.customer},
      {"atSlaveMarket", town.slaveMarket.cages[0].customer},
      {"atSchool", town.school.yard.idleSpots[0]},
      {"atFarm", town.farm.customer},
      {"atTavern", town.tavern.customer},
      {"atHarbour", town.harbour.angler},
      {"atCrypt", town.crypt.visitor},
      {"atTownGate", town.gate.arrival}};
  for (const auto& [name, spot] : landmarks) town.root->AddChild(name, spot);
}

}  // namespace

Town BuildTown(World& world) {
  Object& root = world.Root().AddChild("Town");
  BuildCountryside(root);
  BuildStreets(root);
  Town town{.root = &root,
            .arena = BuildArena(root),
            .forum = BuildForum(root),
            .harbour = BuildHarbour(root),
            .crypt = BuildCrypt(root),
            .gate = BuildTownGate(root),
            .school = BuildSchool(root),
            .slaveMarket = BuildSlaveMarket(root),
            .farm = BuildFarm(root),
            .tavern = BuildTavern(root)};
  town.marketCart = BuildMarketCart(*town.forum.root, town.forum.marketCart);
  // Taken from the root after the places and the cart are in, so that their lights are under it.
  town.nightLights = art::NightLights(root);
  AddLandmarks(town);
  return town;
}

}  // namespace lanista::scenes
