/*
 * Paints the panel rim, a key pattern tile, two laurel sprigs and the pointer. Each picture is
 * laid out in units of its own, which its canvas scales to pixels. The getters make their pictures
 * once, in statics, and return the same ones afterwards.
 */
#include "art/pictures/ornaments.h"

#include "art/kit/palette.h"
#include "art/pictures/sign.h"
#include "art/pictures/sprite_set.h"

namespace lanista::art {
namespace {

constexpr float kRimCorner = 20;
constexpr float kRimPixelsPerUnit = 3;

Bitmap PaintRim() {
  // Two corners of 20 and a strip of 2 between them make 42 units, or 126 pixels. The rosettes
  // span 17 units from the edge and so keep clear of that strip.
  constexpr float kSide = 2 * kRimCorner + 2;
  constexpr float kRosette = 17;
  Canvas canvas(Vec2(kSide), kRimPixelsPerUnit);
  const auto frame = [&](float inset, float width, Color color) {
    canvas.Stroke(Path::Box(Vec2(inset), Vec2(kSide - 2 * inset)), width, color);
  };
  frame(2.8F, 5.2F, kOutline);
  frame(2.6F, 3.4F, kBronze.Shaded(0.8F));
  frame(2.1F, 1.5F, Mix(kBronze, kGold, 0.7F));
  const Sign rosette{{kBronze.Shaded(0.6F), "O12 12 10.6"},
                     {kGold, "M12 10 Q7.5 4 12 1.8 Q16.5 4 12 10 N8"},
                     {kOutline, "O12 12 4"},
                     {kWallRed.Shaded(1.3F), "O12 12 3"}};
  for (const float x : {kRosette / 2, kSide - kRosette / 2}) {
    for (const float y : {kRosette / 2, kSide - kRosette / 2}) DrawSign(canvas, rosette, {x, y}, kRosette, 1);
  }
  return canvas.Finish();
}

Bitmap PaintMeander() {
  Canvas canvas(Vec2(9), 4);
  // Only the bottom bar runs the full nine units, so that tiles side by side join along it.
  canvas.Fill("R0 7.5 9 1 R0.5 1 1 7 R0.5 0.5 7 1 R6.5 1 1 5 R3 5 4 1 R3 3 1 2.5 R3 2.9 2.2 1", kWhite);
  return canvas.Finish();
}

Bitmap PaintSprig(size_t pointsRight) {
  Canvas canvas({48, 24}, 2.5F);
  const auto facing = [&](const Path& path) {
    // Scaling by -1 puts x left of zero and the move brings it back: 33 becomes -33, then 15.
    return pointsRight ? path : path.Scaled({-1, 1}).Moved({48, 0});
  };
  const auto leaf = [&](float x, float angle) {
    // The leaf is turned while its base is still at the origin, then moved, so the base stays on
    // the stem at height 12.
    const Path shape = facing(Path("M0 0 Q6 -5 14 0 Q6 5 0 0").Turned(angle).Moved({x, 12}));
    canvas.Stroke(shape, 1.2F, kOutline.WithAlpha(0.6F));
    canvas.Fill(shape, Lit(kGold));
  };
  canvas.Stroke(facing("M1.5 12 34 12"), 1.5F, kBronze);
  leaf(33, 0);
  for (const float x : {25.0F, 15.0F, 5.0F}) {
    leaf(x, -38);
    leaf(x, 38);
  }
  return canvas.Finish();
}

// A spearhead.
Bitmap PaintPointer() {
  Canvas canvas(Vec2(Path::kSignSize), 32 / Path::kSignSize);
  const Sign point{{kTimber.Shaded(1.4F), "M11 11 19 19", 3},
                   {kGold, "M1 1 18 8 12 12 8 18 Z"},
                   {kBronze, "M1 1 12 12 8 18 Z"}};
  // The scale is 1 here, so the tip at 1 1 and its outline of one unit reach the corner of the
  // canvas.
  DrawSign(canvas, point, Vec2(Path::kSignSize / 2), Path::kSignSize, 1);
  return canvas.Finish();
}

}  // namespace

const Sprite& PanelRim() {
  // The corner is given both as 60 bitmap pixels and as 20 units.
  static const Sprite kRim(PaintRim, {kRimCorner * kRimPixelsPerUnit, kRimCorner});
  return kRim;
}

const Sprite& MeanderTile() {
  static const Sprite kTile(PaintMeander);
  return kTile;
}

const Sprite& LaurelSprig(bool pointsRight) {
  static const std::vector kSprigs = SpriteSet(2, PaintSprig);
  return kSprigs[pointsRight];
}

BitmapPtr PointerImage() {
  static const BitmapPtr kPointer = std::make_shared<Bitmap>(PaintPointer());
  return kPointer;
}

}  // namespace lanista::art
