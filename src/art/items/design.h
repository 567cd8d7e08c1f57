#pragma once

#include <span>
#include <string_view>

#include "art/kit/faces.h"
#include "art/kit/palette.h"
#include "art/kit/pen.h"

namespace lanista::art {

constexpr Color kTerracotta = Rgb(0xBE6A3E);
constexpr Color kPaleWood = Rgb(0xB98D55);
constexpr Color kRuby = Rgb(0xC8203A);

struct Design {
  std::string_view name;
  void (*draw)(const Pen&);
};

std::span<const Design> PotionDesigns();
std::span<const Design> TreasureDesigns();
std::span<const Design> FishDesigns();
// These two are in the order of their enums.
std::span<const Design> ThingDesigns();
std::span<const Design> ResourceDesigns();

// A round bar that bends through the points, tapering from one radius to the other.
void Tube(const Pen& pen, const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides = 5);
// Points on a circle about the origin in the XY plane, from one angle to another, clockwise from +Y.
std::vector<Vec3> Arc(float radius, float from, float to, int segments);
// A lathed vessel whose last point is the rim, filled to just below it.
void Vessel(const Pen& pen, std::vector<Vec2> profile, Color contents, int sides = 10);

}  // namespace lanista::art
