#pragma once

#include "art/town/site.h"

// Walls, columns and arches, each with its colliders. Points are given from the site.
namespace lanista::art {

constexpr Color kStone = Rgb(0xB9AC94);
constexpr Color kBrick = Rgb(0xB5764F);

struct WallStyle {
  float height = 3.2F;
  float thickness = 0.5F;
  Color color = kPlaster;
  Color band = kWallRed;
  float bandHeight = 1.1F;
  // A little tiled ridge along the top. Leave it off under a roof.
  bool coping = true;
  // A pier every few metres.
  bool piers = true;
};

void Wall(const Site& site, Vec3 from, Vec3 to, const WallStyle& style = {});
void Column(const Site& site, float height, Color color = kMarble);
// Columns from end to end under a beam, whose top is `kBeamHeight` above them.
void Colonnade(const Site& site, Vec3 from, Vec3 to, int columns, float height, Color color = kMarble);
constexpr float kBeamHeight = 0.5F;
// A wall along X with an arch to walk through, ringed by wedge stones and topped by a cornice.
void Archway(const Site& site, Vec3 size, Vec2 opening, Color color = kTravertine);
// Stone steps that start at the site and climb toward -Z.
void Steps(const Site& site, float width, int count, float rise = 0.18F, float tread = 0.4F);

// The wedge stones around an arch, on a wall's face.
void ArchRing(const Pen& pen, Vec2 opening, float width = 0.35F);
// Dressed blocks and bare patches scattered over a wall's face, which stands on the pen and looks toward +Z.
void Ashlar(const Pen& pen, Rng& random, Vec2 face, int count);

}  // namespace lanista::art
