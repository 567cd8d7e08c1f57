/*
 * Declares the builder that ties the dice panel to a gambler.
 */
#pragma once

namespace lanista {
class GamblingMan;
}

namespace lanista::scenes {

struct Estate;

void AddDicePanel(Estate& estate, GamblingMan& gambler);

}  // namespace lanista::scenes
