/*
 * Paints the interface's signs and the six die faces as square bitmaps, both through PaintSign,
 * and hands them out from static sets made on the first call.
 */
#include "art/pictures/glyphs.h"

#include "art/kit/palette.h"
#include "art/pictures/sign.h"
#include "art/pictures/sprite_set.h"

namespace lanista::art {
namespace {

constexpr float kGlyphPixels = 96;
// A sign's square, with room around it for the outline.
constexpr float kSide = Path::kSignSize + 1;

Bitmap PaintSign(const Sign& sign) {
  Canvas canvas(Vec2(kSide), kGlyphPixels / kSide);
  DrawSign(canvas, sign, Vec2(kSide / 2), Path::kSignSize);
  return canvas.Finish();
}

Bitmap PaintDie(size_t index) {
  // N and X act on the last figure alone, so a centre pip is written after them: five is O7 7 2 N4
  // for the corners, then O12 12 2.
  constexpr const char* kPips[] = {"O12 12 2.6",         "O7 7 2 N2",
                                   "O7 7 2 N2 O12 12 2", "O7 7 2 N4",
                                   "O7 7 2 N4 O12 12 2", "O7.5 6.3 2 X O7.5 12 2 X O7.5 17.7 2 X"};
  return PaintSign({{kMarble, "M12 1.5 L19 1.5 Q22.5 1.5 22.5 5 L22.5 19 Q22.5 22.5 19 22.5 Y"},
                    {index == 0 ? kWallRed : kOutline, kPips[index]}});
}

}  // namespace

const Sprite& GlyphSprite(Glyph glyph) {
  static const std::vector kSprites =
      SpriteSet(size_t(Glyph::kCount), [](size_t index) { return PaintSign(SignOf(Glyph(index))); });
  return kSprites.at(size_t(glyph));
}

const Sprite& DieFace(int pips) {
  static const std::vector kSprites = SpriteSet(6, PaintDie);
  // Zero pips wraps to a huge index, so at() throws for it just as for seven.
  return kSprites.at(size_t(pips - 1));
}

}  // namespace lanista::art
