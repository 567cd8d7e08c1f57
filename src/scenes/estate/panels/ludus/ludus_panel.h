#pragma once

namespace lanista::scenes {

struct Estate;

// The desk and its panel: the two equipment shops, the roster and the auction.
void AddLudusPanel(Estate& estate);

}  // namespace lanista::scenes
