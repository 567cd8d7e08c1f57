#pragma once

#include "art/town/site.h"

namespace lanista::art {

constexpr float kFacadeHeight = 11.6F;
// What is seen through an arch that leads nowhere.
constexpr Color kArchShade = Rgb(0x5A4340);

// Two tiers of arches and an attic in a ring about the site, with a portal toward -Z.
void ArenaFacade(const Site& centre, float radius);

}  // namespace lanista::art
