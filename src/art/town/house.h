#pragma once

#include "art/town/site.h"

namespace lanista::art {

constexpr float kStoreyHeight = 3.1F;

// A whole house that nobody enters, centred on the site. Its colours, roof, windows and balcony follow from
// where it stands. Only a shop has an open front under an awning.
void House(const Site& site, Vec2 footprint, int storeys = 2, bool shop = false);
// Houses of mixed widths and heights with their fronts on a line, facing left as one walks along it.
void Terrace(const Site& site, Vec3 from, Vec3 to, float depth = 7, int tallest = 3);

}  // namespace lanista::art
