#pragma once

#include "engine/core/object.h"

namespace lanista::scenes {

// What lies between the places: the ground, roads, houses and trees, and the walls that close the town.
void BuildStreets(Object& parent);
// What lies beyond the walls: fields, hills, the aqueduct and the sea.
void BuildCountryside(Object& parent);

}  // namespace lanista::scenes
