#pragma once

namespace lanista::scenes {

struct Estate;

// The gauges and the buttons of what the player holds.
void AddHeldHud(Estate& estate);

}  // namespace lanista::scenes
