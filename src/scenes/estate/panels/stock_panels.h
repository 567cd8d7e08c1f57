#pragma once

namespace lanista::scenes {

struct Estate;

// What the top panels of the school, the farm and the town show.
void AddStockPanels(Estate& estate);

}  // namespace lanista::scenes
