#pragma once

namespace lanista::scenes {

struct Estate;

// What the player can hold, where it lies or is sold, and its gauges and buttons.
void AddHeldThings(Estate& estate);

}  // namespace lanista::scenes
