/*
 * Tests painted pictures by their pixels. Summing alpha gives the area that a shape covers, which
 * is compared with geometry worked out by hand, and the finished sprites are compared with one
 * another to find blanks and duplicates.
 */
#include "art/pictures/pictures.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "art/pictures/canvas.h"
#include "art/pictures/glyphs.h"

namespace lanista::art {
namespace {

float PaintedArea(const Bitmap& picture) {
  float area = 0;
  for (const Color pixel : picture.pixels) area += float(pixel.a) / 255;
  return area;
}

TEST(CanvasTest, ShapesCoverTheirTrueAreaAndAreCutAtTheEdge) {
  const struct {
    const char* path;
    float lineWidth;
    float area;
  } kCases[] = {{"R2.3 2.5 10.2 4", 0, 40.8F}, {"O12 12 5", 0, 25 * kPi},       {"M12 2 20 12 Y", 0, 80},
                {"R2 2 3 3 N4", 0, 36},        {"R2 2 6 6 R5 5 6 6", 0, 63},    {"R-10 20 50 50", 0, 96},
                {"R40 -40 5 5", 0, 0},         {"M7 12 17 12 T30", 2, 20 + kPi}};
  // A line width of 0 selects filling. The overlapping squares cover 36 + 36 - 9 = 63, so the
  // overlap is painted once, and the stroke covers 10 * 2 plus two round ends of radius 1, which
  // add pi.
  for (const auto& [path, lineWidth, area] : kCases) {
    Canvas canvas(Vec2(Path::kSignSize), 2);
    lineWidth > 0 ? canvas.Stroke(path, lineWidth, kWhite) : canvas.Fill(path, kWhite);
    // At scale 2 each unit square takes four pixels, so the sum is divided by 4.
    EXPECT_NEAR(PaintedArea(canvas.Finish()) / 4, area, 0.4F) << path;
  }
}

TEST(CanvasTest, AMistypedPathIsRefused) {
  for (const char* text : {"M1", "L1 2", "M1 2 W3 4", "M1 2 3 4 Z 5"}) {
    EXPECT_THROW(Path{text}, std::invalid_argument) << text;
  }
}

TEST(PicturesTest, EveryPictureIsPaintedAndLikeNoOther) {
  std::vector<Sprite> all{SeaMap()};
  for (int glyph = 0; glyph < int(Glyph::kCount); ++glyph) all.push_back(GlyphSprite(Glyph(glyph)));
  for (int pips = 1; pips <= 6; ++pips) all.push_back(DieFace(pips));
  for (int number = 1; number <= kEmblemCount; ++number) all.push_back(Emblem(number));
  for (int tier = 1; tier <= kPosterCount; ++tier) all.push_back(Poster(tier));
  for (size_t i = 0; i < all.size(); ++i) {
    const Bitmap& picture = *all[i].Pixels();
    EXPECT_GT(PaintedArea(picture), 100) << i;
    const auto same = [&](const Sprite& other) { return other.Pixels()->pixels == picture.pixels; };
    // Each picture also matches itself, so a count of 1 means that no other is the same. The index
    // in the message follows the order of filling: sea map, glyphs, dice, emblems, posters.
    EXPECT_EQ(std::ranges::count_if(all, same), 1) << i;
  }
}

}  // namespace
}  // namespace lanista::art
