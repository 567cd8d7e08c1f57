#pragma once

#include "art/kit/pen.h"

// Single faces: the cheapest way to put a mark on a wall or a floor.
namespace lanista::art {

// These stand on the pen and look toward +Z.
void Upright(const Pen& pen, Vec2 size);
void RoundTopped(const Pen& pen, Vec2 size, int segments = 6);
// Centred on the pen, looking toward +Z.
void Disc(const Pen& pen, float radius, int sides = 8);
// Centred on the pen, looking up.
void Level(const Pen& pen, Vec2 size);

}  // namespace lanista::art
