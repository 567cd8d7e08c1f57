#pragma once

#include "art/pictures/canvas.h"
#include "art/pictures/glyphs.h"

namespace lanista::art {

constexpr Color kOutline = Rgb(0x1C110B);

struct SignLayer {
  Color color;
  const char* path;
  // Of its line. Without one it is filled.
  float width = 0;
};

// A small drawing on Path's square, from the back to the front.
using Sign = std::vector<SignLayer>;

const Sign& SignOf(Glyph glyph);

// Lit from above and outlined as a whole. A negative size mirrors it.
void DrawSign(Canvas& canvas, const Sign& sign, Vec2 center, float size, float outline = 0.8F);

// Two branches rising from the bottom of a circle, each `sweep` degrees long.
void DrawWreath(Canvas& canvas, Vec2 center, float radius, float sweep, Color color);

}  // namespace lanista::art
