#pragma once

namespace lanista::scenes {

struct Estate;

// The options with their way back to the menu, and the display's own components.
void AddEstateOptions(Estate& estate);

}  // namespace lanista::scenes
