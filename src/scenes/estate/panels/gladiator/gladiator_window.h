/*
 * Declares the call that adds the gladiator's window to the estate.
 */
#pragma once

namespace lanista::scenes {

struct Estate;

void AddGladiatorPanel(Estate& estate);

}  // namespace lanista::scenes
