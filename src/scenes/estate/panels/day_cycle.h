#pragma once

namespace lanista::scenes {

struct Estate;

// The clock, the time skip, the player's energy, the night and the save.
void AddDayCycle(Estate& estate);

}  // namespace lanista::scenes
