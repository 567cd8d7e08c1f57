/*
 * Puts four picture exhibits on the list, none with a scene to build. Each entry holds a function
 * and not finished bitmaps, so listing an exhibit makes no pictures until that function is called.
 */
#include "art/pictures/pictures.h"

#include "art/pictures/glyphs.h"
#include "art/pictures/ornaments.h"
#include "exhibit.h"

namespace lanista::gallery {
namespace {

using namespace art;

std::vector<BitmapPtr> Numbered(int count, const Sprite& (*sprite)(int)) {
  std::vector<BitmapPtr> pictures;
  // Numbers run from 1 to count inclusive: Numbered(6, DieFace) asks for faces 1 to 6.
  for (int number = 1; number <= count; ++number) pictures.push_back(sprite(number).Pixels());
  return pictures;
}

std::vector<BitmapPtr> Glyphs() {
  std::vector<BitmapPtr> pictures = Numbered(6, DieFace);
  // These start at 0, and kCount itself isn't drawn, so it must stay last in Glyph.
  for (int glyph = 0; glyph < int(Glyph::kCount); ++glyph)
    pictures.push_back(GlyphSprite(Glyph(glyph)).Pixels());
  pictures.push_back(PointerImage());
  return pictures;
}

const Wing kPictures([](Exhibits& all) {
  all.push_back({.name = "picture-glyphs", .pictures = Glyphs});
  all.push_back({.name = "picture-emblems", .pictures = [] { return Numbered(kEmblemCount, Emblem); }});
  all.push_back({.name = "picture-posters", .pictures = [] { return Numbered(kPosterCount, Poster); }});
  all.push_back({.name = "picture-sea-map", .pictures = [] { return std::vector{SeaMap().Pixels()}; }});
});

}  // namespace
}  // namespace lanista::gallery
