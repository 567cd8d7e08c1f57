#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace lanista::art {

// Lines and shapes in the plane, with Y running down.
struct Path {
  // Signs are drawn on a square of this side; mirroring and turning are about its middle.
  static constexpr float kSignSize = 24;

  Path() = default;
  // Reads letters, each followed by as many groups of numbers as wanted:
  //   M x y  start a figure      L x y  line      Q cx cy x y  curve      Z  close it
  //   O x y r  circle            E x y rx ry  ellipse                     R x y w h  rectangle
  //   Y  close the figure with its mirror image        X  add its mirror image
  //   N n  repeat it n times around the middle         T degrees  turn all so far clockwise
  Path(std::string_view text);
  Path(const char* text) : Path(std::string_view(text)) {}

  static Path Through(std::vector<Vec2> points);
  static Path Ellipse(Vec2 center, Vec2 radii);
  static Path Box(Vec2 corner, Vec2 size);

  Path Moved(Vec2 by) const;
  Path Scaled(Vec2 by) const;
  Path Turned(float degrees, Vec2 pivot = Vec2(0)) const;
  // With the corners cut, twice over.
  Path Softened() const;
  Rect Extent() const;

  // A closed figure ends on its first point.
  std::vector<std::vector<Vec2>> figures;
};

}  // namespace lanista::art
