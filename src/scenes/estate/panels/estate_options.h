#pragma once

namespace lanista::scenes {

struct Estate;

// The options with their way back to the menu, and the display's own components.
void AddEstateOptions(Estate& estate);
// Needs the gladiators.
void AddTrailerKeys(Estate& estate);

}  // namespace lanista::scenes
