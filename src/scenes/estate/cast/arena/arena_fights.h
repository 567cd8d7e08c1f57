#pragma once

namespace lanista::scenes {

struct Estate;

// The fight manager, the arena's eight fighters, the stage with its cameras and HUD, and the bettor.
void AddArenaFights(Estate& estate);

}  // namespace lanista::scenes
