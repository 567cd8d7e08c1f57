#pragma once

#include "art/town/site.h"
#include "scenes/estate/places/arena.h"

namespace lanista::scenes {

// The war sign, the bettor's booth and the spots around them. `door` is in the portal, facing the street.
void BuildArenaFront(const art::Site& door, Arena& arena);

}  // namespace lanista::scenes
