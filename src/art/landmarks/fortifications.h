#pragma once

#include "art/town/site.h"

namespace lanista::art {

constexpr Color kRampart = Rgb(0xC4B08C);

// A battlemented wall, 6 m tall.
void Rampart(const Site& site, Vec3 from, Vec3 to);
// 5 m square, with a tiled roof.
void Tower(const Site& site, float height = 10);

}  // namespace lanista::art
