#pragma once

#include "art/kit/palette.h"
#include "art/kit/pen.h"

// What is fixed to a wall. The pen is on the wall's face, which looks toward +Z.
namespace lanista::art {

// A shut door in a stone frame, standing on the pen.
void Door(const Pen& pen, Vec2 size = {1.3F, 2.3F}, Color color = kTimber);
// A leaf of planks or of iron bars that reaches from the pen toward +X, for hanging on a hinge.
void DoorLeaf(const Pen& pen, Vec2 size, Color color = kTimber);
void BarredLeaf(const Pen& pen, Vec2 size);
// A shuttered window with its sill on the pen.
void Window(const Pen& pen, Vec2 size = {0.8F, 1.1F}, Color shutters = kOlive);
// Striped cloth that hangs from the pen, `size.x` wide and `size.y` out, falling by `drop`.
void Awning(const Pen& pen, Vec2 size, Color stripe = kWallRed, float drop = 0.5F);
// Hangs from the pen, with a gold wreath on it.
void Banner(const Pen& pen, Vec2 size = {0.9F, 2.2F}, Color color = kWallRed);
// Roman capitals and spaces, centred on the pen, in its colour.
void Inscription(const Pen& pen, const char* text, float height);

}  // namespace lanista::art
