#pragma once

namespace lanista::scenes {

struct Estate;

// The bag, the two chests' panels, and what follows the pointer among their cells.
void AddBagAndChests(Estate& estate);

}  // namespace lanista::scenes
