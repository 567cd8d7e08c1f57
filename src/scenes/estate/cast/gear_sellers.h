#pragma once

namespace lanista::scenes {

struct Estate;

// The forum's weapon, shield and armour stalls: their keepers, their wares and the card of the ware in sight.
void AddGearSellers(Estate& estate);

}  // namespace lanista::scenes
