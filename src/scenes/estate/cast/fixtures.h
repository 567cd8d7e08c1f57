#pragma once

namespace lanista::scenes {

struct Estate;

// The bed, the chests, the pen's gate and the sign board.
void AddFixtures(Estate& estate);

}  // namespace lanista::scenes
