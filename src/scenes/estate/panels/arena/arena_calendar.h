#pragma once

namespace lanista::scenes {

struct Estate;

// The war sign and all that it leads to: the choice of fighters, boosts and prizes.
void AddArenaCalendar(const Estate& estate);

}  // namespace lanista::scenes
