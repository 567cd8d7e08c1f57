#include "scenes/estate/places/town.h"

#include "art/town/site.h"
#include "engine/core/world.h"
#include "scenes/estate/places/streets.h"

namespace lanista::scenes {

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
  town.nightLights = art::NightLights(root);
  return town;
}

}  // namespace lanista::scenes
