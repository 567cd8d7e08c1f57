#pragma once

#include "art/town/site.h"

// What the architect raises, without the doors that move. Each is centred on its site and opens to +Z.
// A size is that of the walls, up to the eaves.
namespace lanista::art {

constexpr Vec2 kHutDoorway{1.4F, 2.1F};

// With a cot along its left wall.
constexpr Vec3 kShedSize{3.3F, 2.7F, 3.4F};
constexpr Vec3 kShedCot{-0.95F, 0, -0.35F};
void Shed(const Site& site, const char* numeral, Color trim);

constexpr Vec3 kLatrineSize{2.7F, 2.6F, 2.8F};
constexpr Vec3 kLatrineSeat{0, 0, -0.85F};
void Latrine(const Site& site);

constexpr Vec3 kForgeSize{6.4F, 3, 4.6F};
constexpr Vec3 kForgeAnvil{0.3F, 0, 1.1F};
void Forge(const Site& site);

constexpr Vec3 kBarnSize{11, 3.6F, 6.4F};
void Barn(const Site& site);

constexpr Vec3 kWoodshedSize{5, 2.4F, 3};
void Woodshed(const Site& site);

// Posts under a tiled slope, open on every side.
void Shelter(const Site& site, Vec3 size);
// Posts under a trellis that a vine has climbed.
void Pergola(const Site& site, Vec3 size);

struct RoomStyle {
  float thickness = 0.25F;
  Color color = kPlaster;
  Color band = kWallRed;
};
// Four walls with a square doorway in the middle of the front one.
void Room(const Site& site, Vec3 size, Vec2 doorway, const RoomStyle& style = {});
// Boards on joists, to be seen from below; the site is on the floor.
void Ceiling(const Site& site, Vec3 size);
// A fire's light that burns by day too.
void SteadyLight(const Site& site, float range, float intensity = 1);

}  // namespace lanista::art
