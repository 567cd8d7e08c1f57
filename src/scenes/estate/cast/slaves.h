#pragma once

namespace lanista::scenes {

struct Estate;

// The cages with their doors and figures, and the card about the slave in sight.
void AddSlaves(Estate& estate);

}  // namespace lanista::scenes
