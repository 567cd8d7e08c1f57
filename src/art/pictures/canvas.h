#pragma once

#include "art/pictures/path.h"
#include "engine/core/bitmap.h"

namespace lanista::art {

// A colour, or a gradient from the top of a shape to its bottom.
struct Paint {
  constexpr Paint(Color flat) : top(flat), bottom(flat) {}
  constexpr Paint(Color top, Color bottom) : top(top), bottom(bottom) {}

  Color top;
  Color bottom;
};

// As if the light came from above.
constexpr Paint Lit(Color color) {
  return {Mix(color, kWhite.WithAlpha(color.a / 255.0F), 0.16F), color.Shaded(0.8F)};
}

// Paints paths with smooth edges. Figures that overlap are joined, and the ends of lines are round.
class Canvas {
 public:
  Canvas(Vec2 size, float pixelsPerUnit);

  void Fill(const Path& path, Paint paint);
  void Stroke(const Path& path, float width, Paint paint);
  // Makes it look like old paper: blotched, and darker towards its edges.
  void Weather(uint64_t seed, float strength);

  Bitmap Finish() { return std::move(bitmap_); }

 private:
  void CoverInside(const std::vector<Vec2>& figure);
  void CoverLine(Vec2 from, Vec2 to, float radius);
  void PaintCovered(const Rect& extent, Paint paint);
  float& Coverage(int x, int y) { return coverage_[size_t(y) * bitmap_.width + x]; }

  float scale_;
  Bitmap bitmap_;
  // How much of each pixel the path in hand covers; all zero between paths.
  std::vector<float> coverage_;
};

}  // namespace lanista::art
