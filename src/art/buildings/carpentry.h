#pragma once

#include "art/kit/pen.h"

// Timber work. Everything stands centred on the pen, and what is flat lies in the XY plane.
namespace lanista::art {

constexpr Color kPlanking = Rgb(0xA0764A);
constexpr Color kFreshWood = Rgb(0xD2A86C);

// Upright boards of uneven tone; from afar, one slab.
void DrawBoards(const Pen& pen, Vec2 size, Color wood);
// Reaches from its hinge, at the pen, along +X.
void DrawStuddedDoor(const Pen& pen, Vec2 size);
void DrawBars(const Pen& pen, Vec2 size);
void DrawLadder(const Pen& pen, float height);

// Stakes and string around a plot, with a sign at its +Z side.
void DrawStakedPlot(const Pen& pen, Vec2 size);
// A chalk outline on a floor that no stake would go into.
void DrawChalkedPlot(const Pen& pen, Vec2 size);
// Footings, a half-raised frame, scaffolding and stacked materials, all within the plot.
void DrawConstructionSite(const Pen& pen, Vec3 size);
// A joiner's trestles with a board across them, for work too small for a scaffold.
void DrawTrestles(const Pen& pen);
void DrawPlankStack(const Pen& pen, float length);

}  // namespace lanista::art
