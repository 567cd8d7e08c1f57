/*
 * Maps points from one set of units to another, and holds the rectangle and tint arithmetic that
 * placing widgets builds on. In a transform, x and y are where a unit step along each axis leads,
 * and origin is where zero lands.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace lanista {

// A move, turn and scale in the plane.
struct UiTransform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static UiTransform Scaling(float scale, Vec2 origin = Vec2(0)) { return {{scale, 0}, {0, scale}, origin}; }

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  UiTransform operator*(const UiTransform& inner) const {
    // The inner one applies first: Scaling(2, {10, 0}) times an inner origin of {3, 4} gives {16,
    // 8}.
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }
  UiTransform Moved(Vec2 by) const { return {x, y, (*this)(by)}; }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  float Scale() const { return std::sqrt(std::abs(Determinant())); }
  bool IsUpright() const { return x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0; }

  Vec2 Inverse(Vec2 point) const {
    const Vec2 p = point - origin;
    // Cramer's rule, so the determinant must not be zero.
    return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / Determinant();
  }
  Rect BoundsOf(const Rect& rect) const {
    // A 10 by 4 rectangle after a quarter turn gets bounds of 4 by 10.
    const Vec2 size = glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y);
    return {(*this)(rect.Center()) - size * 0.5F, size};
  }
};

// Tints one colour by another.
constexpr Color operator*(Color a, Color b) {
  // Adding 127 rounds to the nearest, and 255 leaves the other factor as it is.
  const auto times = [](int x, int y) { return uint8_t((x * y + 127) / 255); };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 start = glm::max(a.position, b.position);
  // Rectangles that do not meet get a size of zero, not a negative one.
  return {start, glm::max(glm::min(a.End(), b.End()) - start, Vec2(0))};
}

inline Rect Inflated(const Rect& rect, float by) { return {rect.position - by, rect.size + 2 * by}; }

}  // namespace lanista
