#pragma once

namespace lanista::scenes {

struct Estate;

// The two teams with their odds, and the stake.
void AddBettorWindow(const Estate& estate);

}  // namespace lanista::scenes
