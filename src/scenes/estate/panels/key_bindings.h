#pragma once

#include <string_view>

#include "art/ui/pane.h"
#include "engine/input/input_events.h"

namespace lanista::scenes {

// What a swipe of one UI unit adds to a look axis.
constexpr float kLookPerUnit = 0.024F;

InputBindings EstateBindings();
// What is written on the key of a virtual button. Throws for one that has none.
art::Caption KeyCapOf(std::string_view button);

}  // namespace lanista::scenes
