#pragma once

#include "art/kit/pen.h"

// Crops and farm gear, each centred on the pen. Rows run along X.
namespace lanista::art {

void DrawWheatField(const Pen& pen, Vec2 size, Rng& random);
void DrawCabbageBed(const Pen& pen, Vec2 size, Rng& random);
void DrawVineRow(const Pen& pen, float length, Rng& random);
void DrawFlowerBox(const Pen& pen, Color petals, Rng& random);
void DrawScarecrow(const Pen& pen);

void DrawHaystack(const Pen& pen);
constexpr Vec3 kBaleSize{1.1F, 0.55F, 0.65F};
void DrawHayBale(const Pen& pen);
void DrawHenHouse(const Pen& pen);
void DrawBeehive(const Pen& pen);
// A washing line between two poles.
void DrawLaundry(const Pen& pen, float length);

// Logs 0.9 long with their cut ends to +Z, each row shorter than the one below.
void DrawLogPile(const Pen& pen, float width, int rows);
constexpr float kChoppingBlockHeight = 0.45F;
void DrawChoppingBlock(const Pen& pen);

// Rough stones in courses along X, under a row of capstones.
void DrawFieldWall(const Pen& pen, Vec3 size, Rng& random);
// Half sunk in the ground.
void DrawCrag(const Pen& pen, Vec3 radii, Rng& random);
void DrawOreRock(const Pen& pen, Rng& random);
// A timbered adit that opens to +Z.
void DrawMineMouth(const Pen& pen);
void DrawOreBarrow(const Pen& pen);

// The door and the sails are to +Z. The sails are drawn from their hub and turn about Z.
constexpr float kWindmillRadius = 2.4F;
constexpr Vec3 kWindmillHub{0, 7.6F, 2.75F};
void DrawWindmill(const Pen& pen);
void DrawWindmillSails(const Pen& pen);

}  // namespace lanista::art
