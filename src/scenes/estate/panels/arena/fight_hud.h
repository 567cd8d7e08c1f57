#pragma once

namespace lanista::scenes {

struct Estate;

// What lies over a fight: the health bars, the choice of camera and the way out.
void AddFightHud(const Estate& estate);

}  // namespace lanista::scenes
