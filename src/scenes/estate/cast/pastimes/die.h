#pragma once

#include "scenes/estate/places/tavern.h"

namespace lanista {
class Dice;
}

namespace lanista::scenes {

// Hidden until it is thrown onto that table.
Dice& AddDie(Object& parent, const DiceTable& table);

}  // namespace lanista::scenes
