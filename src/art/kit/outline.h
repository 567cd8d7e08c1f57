#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace lanista::art {

// Positive when the outline runs from +X toward +Y.
float SignedArea(std::span<const Vec2> outline);
// Both take an outline of positive area, concave or not.
std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> outline);
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance);
// An open line without the points that change its course by less than `tolerance`.
std::vector<Vec2> Simplify(std::span<const Vec2> line, float tolerance);

}  // namespace lanista::art
