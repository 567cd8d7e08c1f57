#pragma once

namespace lanista::scenes {

struct Estate;

// The bed, the chests and the sign board.
void AddFixtures(Estate& estate);

}  // namespace lanista::scenes
