#pragma once

#include "art/town/site.h"

// What takes a pen is only drawn, and can be scaled, tipped and stacked. What takes a site is solid too.
namespace lanista::art {

constexpr Color kClay = Rgb(0xC0703F);
constexpr Color kPlank = Rgb(0x9A7248);

// 1 m tall.
void Amphora(const Pen& pen, Color color = kClay);
// 0.3 m tall.
void Jug(const Pen& pen, Color color = kClay);
void Crate(const Pen& pen, float size = 0.7F);
// 0.9 m tall. With a colour, it stands open and full of that.
void Barrel(const Pen& pen, Color contents = kClear);
void Sack(const Pen& pen, Color color = Rgb(0xC9AE7C));
// Half a metre across, heaped with round things of that colour.
void Basket(const Pen& pen, Color produce);
// Upright, with its axle along X through the pen.
void Wheel(const Pen& pen, float radius);

// A statue's figure, 1.9 m tall, in the pen's colour.
void Orator(const Pen& pen);

// A heap of amphorae, crates, barrels and sacks about 2 m by 1.2 m, never the same twice.
void Stores(const Site& site);
// `size.y` is the height of its top.
void Table(const Site& site, Vec3 size = {1.8F, 0.85F, 0.9F});
void Bench(const Site& site, float length = 1.8F, Color color = kPlank);
void HandCart(const Site& site);
void Fence(const Site& site, Vec3 from, Vec3 to);
// A figure on a plinth, about 3.4 m tall at scale 1.
void Statue(const Site& site, float scale = 1, Color color = kMarble);
// A banner on a pole.
void Standard(const Site& site, Color color = kWallRed);

// A heap of tarred wood in a fire basket. By day, when the fire is out, it is what makes the basket read.
void Kindling(const Pen& pen, float radius, float height);
// Each of these has a night light.
void Torch(const Site& site);
// The site is on the wall's face, at the bracket's height.
void WallTorch(const Site& site);
void Brazier(const Site& site);

}  // namespace lanista::art
