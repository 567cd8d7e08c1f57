#pragma once

namespace lanista::scenes {

struct Estate;

// The fishing water and its panel.
void AddFishing(Estate& estate);

}  // namespace lanista::scenes
