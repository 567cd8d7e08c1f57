#pragma once

#include <array>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

struct Cage {
  // Opens outward. The look ray hits it only below the waist, and above that reaches whoever is inside.
  Hinge door;
  // Inside, facing the door. A path leads from here to the street.
  Placement slave;
  Placement customer;
};

// Two rows of cages on either side of the street to the school's gate.
struct SlaveMarket {
  Object* root = nullptr;
  std::array<Cage, 8> cages;
  // On the auction block, facing the buyers: the dealer, and whoever is up for sale.
  Placement dealer;
  Placement lot;
  std::array<Placement, 3> onlookers;
};

SlaveMarket BuildSlaveMarket(Object& parent);

}  // namespace lanista::scenes
