#pragma once

#include "art/town/site.h"

// Ground of any size, centred on the site, with its tagged collider. Earth lies at the site's height, and
// paving and planks a finger above it, so they can be laid straight over earth.
namespace lanista::art {

constexpr Color kFlagstone = Rgb(0xCBBFA6);
constexpr Color kCobble = Rgb(0xA69C8C);
constexpr Color kGrass = Rgb(0x8C9A52);

void Earth(const Site& site, Vec2 size, Color color = kSand);
// Squared slabs in courses.
void Paving(const Site& site, Vec2 size, Color color = kFlagstone, float slab = 1.2F);
// A road of many-sided stones along Z, between kerbs.
void Road(const Site& site, Vec2 size);
// Boards that lie along X.
void Planks(const Site& site, Vec2 size, Color color = Rgb(0x9A7248));

}  // namespace lanista::art
