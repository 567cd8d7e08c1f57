#pragma once

#include "art/kit/pen.h"

// The large fittings of the school and the markets. Each stands centred on the pen with its front to +Z.
namespace lanista::art {

constexpr float kWellRadius = 0.85F;
void DrawWell(const Pen& pen);

// The front is open in the middle, for a door.
constexpr Vec3 kCageSize{2.6F, 2.4F, 2.4F};
constexpr float kCageDoorWidth = 1.5F;
void DrawCage(const Pen& pen);

constexpr Vec3 kMarketCartSize{2.4F, 1.3F, 1.5F};
void DrawMarketCart(const Pen& pen);

// The hearth, with its hood and chimney.
constexpr Vec3 kFurnaceSize{1.9F, 0.85F, 1.3F};
void DrawFurnace(const Pen& pen, float chimneyHeight);
void DrawBellows(const Pen& pen);
// Its face is 0.8 high.
void DrawAnvil(const Pen& pen);
void DrawGrindstone(const Pen& pen);
void DrawToolBoard(const Pen& pen);
// Along X.
void DrawTrough(const Pen& pen, float length, Color sides, Color filling);
void DrawLatrineSeat(const Pen& pen, float width);

// Little flags on a line that sags between two points.
void DrawBunting(const Pen& pen, Vec3 from, Vec3 to, float sag);
// The school's arms, a shield over crossed swords, a metre across and centred on the pen.
void DrawCrest(const Pen& pen);

}  // namespace lanista::art
