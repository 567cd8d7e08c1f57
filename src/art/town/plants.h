#pragma once

#include "art/town/site.h"

// No two are alike. Trunks and pots are solid.
namespace lanista::art {

void Cypress(const Site& site, float height = 7);
void UmbrellaPine(const Site& site, float height = 10);
void OliveTree(const Site& site, float height = 4);
// With a colour, it is in flower.
void Bush(const Site& site, float size = 1, Color flowers = kClear);
void PottedShrub(const Site& site, Color flowers = kClear);
// Tufts of grass and pebbles over an area centred on the site.
void Weeds(const Site& site, Vec2 area, int count);
// A rough lump about the pen, in its colour, for a rock or a mass of leaves.
void Lump(const Pen& pen, Rng& random, Vec3 radii);

}  // namespace lanista::art
