#pragma once

namespace lanista::scenes {

struct Estate;

// The five stalls that sell by the unit, with their keepers and panels.
void AddStalls(Estate& estate);

}  // namespace lanista::scenes
