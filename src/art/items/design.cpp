/*
 * Turns paths and profiles into the rings and points that a pen can loft, lathe or fill.
 */
#include "art/items/design.h"

namespace lanista::art {

// The path needs at least two points, since the taper divides by the number of steps.
void Tube(const Pen& pen, const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides) {
  std::vector<std::vector<Vec3>> rings;
  const size_t last = path.size() - 1;
  // The small X and Y parts leave a usable direction even when the path runs straight along Z.
  Vec3 across{0.02F, 0.03F, 1};
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[i ? i - 1 : 0]);
    // Carried from ring to ring, so that the bar never twists.
    across = Normalized(across - along * glm::dot(across, along));
    const float radius = Lerp(fromRadius, toRadius, float(i) / float(last));
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      ring.push_back(path[i] + AngleAxis(360.F * float(side) / float(sides), along) * across * radius);
    }
  }
  pen.Loft(rings);
}

// Gives one point more than there are segments, both ends included. From may exceed to, which
// reverses the order.
std::vector<Vec3> Arc(float radius, float from, float to, int segments) {
  std::vector<Vec3> points;
  for (int i = 0; i <= segments; ++i) {
    const float angle = Radians(Lerp(from, to, float(i) / float(segments)));
    points.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
  }
  return points;
}

void Vessel(const Pen& pen, std::vector<Vec2> profile, Color contents, int sides) {
  // The wall turns inward at the rim. A rim radius of 0.05 gives an inner one of 0.042 and a level
  // 0.0084 below the rim.
  const Vec2 inner = profile.back() * Vec2(0.84F, 1);
  const float level = inner.y - inner.x * 0.2F;
  profile.insert(profile.end(), {inner, {inner.x * 0.95F, level}});
  pen.Lathe(profile, sides);
  Disc(pen.Colored(contents).At({0, level + 0.002F, 0}).Rotated(-90, 0, 0), inner.x, sides);
}

}  // namespace lanista::art
