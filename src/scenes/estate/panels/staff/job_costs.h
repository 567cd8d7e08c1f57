#pragma once

#include "art/ui/pane.h"
#include "foundation/cost.h"

namespace lanista::scenes {

// A table of what a job takes over what the school has, and how long it lasts at that speed.
void AddJobCosts(const art::Pane& column, const Cost& cost, float pointsPerSecond);

}  // namespace lanista::scenes
