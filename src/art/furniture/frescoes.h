#pragma once

#include "art/kit/pen.h"

namespace lanista::art {

enum class Motif : uint8_t { kWreath, kDuel, kGrapes, kShip };

// A painted panel on a wall behind the pen, centred on it.
void DrawFresco(const Pen& pen, Vec2 size, Color ground, Motif motif);

}  // namespace lanista::art
