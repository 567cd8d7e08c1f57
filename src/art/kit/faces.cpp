/*
 * Makes flat marks by working out the corners of one polygon and passing them to Pen::Face.
 * Corners run anticlockwise as seen from the visible side, and that order decides where the face
 * looks.
 */
#include "art/kit/faces.h"

namespace lanista::art {

void Upright(const Pen& pen, Vec2 size) {
  const float x = size.x / 2;
  pen.Face({{-x, 0, 0}, {x, 0, 0}, {x, size.y, 0}, {-x, size.y, 0}});
}

void RoundTopped(const Pen& pen, Vec2 size, int segments) {
  const float radius = size.x / 2;
  std::vector<Vec3> corners{{-radius, 0, 0}, {radius, 0, 0}};
  // The arc runs from right to left. When height equals radius its ends repeat the base corners,
  // which Polygon skips.
  for (int i = 0; i <= segments; ++i) {
    const float angle = kPi * float(i) / float(segments);
    corners.emplace_back(radius * std::cos(angle), size.y - radius + radius * std::sin(angle), 0);
  }
  pen.Face(corners);
}

void Disc(const Pen& pen, float radius, int sides) {
  std::vector<Vec3> corners;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * float(i) / float(sides);
    corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
  }
  pen.Face(corners);
}

void Level(const Pen& pen, Vec2 size) {
  const Vec2 h = size / 2.0F;
  pen.Face({{-h.x, 0, -h.y}, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}});
}

}  // namespace lanista::art
