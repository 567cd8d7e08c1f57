#pragma once

namespace lanista::scenes {

struct Estate;

// The player's body, camera and look ray.
void AddPlayer(Estate& estate);

}  // namespace lanista::scenes
