#pragma once

namespace lanista::scenes {

struct Estate;

// What a new player is told: the goal, and the controls of the device in use.
void AddInfoPanel(Estate& estate);

}  // namespace lanista::scenes
