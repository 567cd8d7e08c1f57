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
            .gate = BuildTownGate(root)};
  town.nightLights = art::NightLights(root);
  return town;
}

}  // namespace lanista::scenes
