#pragma once

namespace lanista::scenes {

struct Estate;

// The crosshair, and the name, prompt and price of the thing in sight.
void AddLookHud(Estate& estate);

}  // namespace lanista::scenes
