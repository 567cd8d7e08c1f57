#pragma once

namespace lanista::scenes {

struct Estate;

// The market cart, ready for when the architect has built it, and its panel.
void AddMarketCart(Estate& estate);

}  // namespace lanista::scenes
