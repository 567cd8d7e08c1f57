/*
 * Paints the sea map on a canvas of 100 by 60 units, from back to front: sea, land, relief, signs
 * and frame. The coasts are path texts in those units, while the places in pictures.h are
 * fractions of the map, so a change to one may call for a change to the other. Sicilia at 0.47
 * 0.56, for example, falls on 47 33.6, within the first island. SeaMap paints the picture once and
 * keeps it.
 */
#include "art/kit/palette.h"
#include "art/pictures/pictures.h"
#include "art/pictures/sign.h"
#include "engine/core/random.h"

namespace lanista::art {
namespace {

constexpr Vec2 kSize = kSeaMapShape * 20.0F;
constexpr Color kLand = Rgb(0xE3CB98);
constexpr Color kSepia = Rgb(0x5E4024);

// Clockwise from the western ocean: Hispania, Gallia, Italia, Graecia, Asia, the Levant and Africa.
constexpr char kMainland[] =
    "M-9 -9 -9 35 1 36.5 4 35 8 34.5 10.5 32 12.5 29 11.5 26 14.5 22 19 20 19.5 15.5 22 14.5 27 16.5 30 15 "
    "33 12.5 "
    "36 14.5 37.5 18 41.5 21.5 45 23.5 48.5 26 50 29 48.7 31.7 50.5 32.3 52.8 28.5 51.3 26 53 24.3 56 26.5 "
    "56.5 24.5 "
    "50.5 20.7 50.7 19 47 18.5 44.5 14.5 41.5 12 41.3 8.7 44.5 7.7 45.3 10.5 47 9.7 49.5 14 55.5 18 58.5 "
    "20.5 "
    "58 24.5 61.5 29 65 30 61.5 31 62.5 34.5 65.5 36 66 32.5 68.5 32 67 28.5 64.7 24 67.5 25 68 22.5 72.5 "
    "22.5 "
    "77 21.5 75 17 76.5 12 80 7 84 7.5 83.5 11 86.5 12 89 9 95 12.5 101 17 98 20.5 90 19 86 17.5 81 20 78.5 "
    "22.5 73.5 24.5 74 29 76 34 80.5 36.5 "
    "82.5 34 87 36.5 90 34 93.5 33.7 92.5 38 92.5 42 90.5 49 87 50.7 83 49 79 51.7 73 49.5 68 48 65 45.7 "
    "60.5 47 60.5 52 57 53 51 50 50 47.5 "
    "43.5 47 38 44 40.5 40.5 39 38.5 40.5 36.5 36.5 35.7 32 37 24 36.5 17 38 11 40.5 5 40 1.5 38.3 -9 40 -9 "
    "99 159 99 159 -49 -9 -49 Z";
// Six closed outlines, then seven small round islands, given as groups of three numbers after a
// single O.
constexpr char kIslands[] =
    "M41.5 32 49 31.7 48 34 48.3 37 44.5 35 41 33.7 Z M31.5 23.5 35 22.5 36 26 35 30 32 30.3 32.3 26.5 Z "
    "M32.5 18.5 34.7 16.7 35.2 21 33.5 22.5 Z M66.5 38.5 74.5 39.3 74.5 40.7 67 40.5 Z "
    "M84.5 39.7 90.5 37.5 89 40.5 85.7 41.7 Z M18 27 21 25.7 21.7 27.7 19.5 28.7 Z "
    "O15.5 29.5 0.6 23.3 25.7 0.6 70.5 33.5 0.6 72 35.5 0.5 71.5 28 0.7 77.5 37.5 0.6 46.5 39.5 0.5";

void DrawSea(Canvas& canvas) {
  canvas.Fill(Path::Box({0, 0}, kSize), {kSea.Shaded(1.1F), kSea.Shaded(0.88F)});
  Path waves;
  // A fixed seed, so the waves get the same places each time the map is painted.
  Rng rng(3);
  for (int i = 0; i < 90; ++i) {
    const Vec2 at = kSize * Vec2{rng.Value(), rng.Value()};
    waves.figures.push_back(Path("M0 0 Q0.6 -0.7 1.2 0 Q1.8 -0.7 2.4 0").Moved(at).figures.front());
  }
  canvas.Stroke(waves, 0.16F, kParchment.WithAlpha(0.35F));
}

void DrawLand(Canvas& canvas) {
  const Path coasts[] = {Path(kMainland).Softened(), Path(kIslands).Softened()};
  // The shallows of both coasts come before any land is filled. The fill then hides their inner
  // halves, and an island's shallows cannot tint the mainland. The two translucent strokes overlap
  // near the shore, which makes the water palest there.
  for (const float shallows : {3.4F, 1.6F}) {
    for (const Path& coast : coasts) canvas.Stroke(coast, shallows, kParchment.WithAlpha(0.17F));
  }
  for (const Path& coast : coasts) {
    canvas.Fill(coast, {Mix(kLand, kOlive, 0.16F), Mix(kLand, kPlaster, 0.8F)});
    canvas.Stroke(coast, 0.28F, kSepia);
  }
  // Lines in the sea's colour, drawn after the land so that they show on it.
  canvas.Stroke(
      "M84 60 Q85 56 82.5 53 L81 51 M82.5 53 84.5 50 M23 14.6 Q22 9 25 3 M77 11 Q68 15 62 10 Q56 8 55 1",
      0.35F, kSea);
}

void DrawRelief(Canvas& canvas) {
  constexpr Vec2 kPeaks[] = {{29, 8},  {32, 6.5F}, {35.5F, 5.5F}, {39, 5},  {43, 4.5F}, {9, 15},  {12, 16},
                             {15, 17}, {4, 24},    {57, 14},      {61, 17}, {66, 18},   {84, 29}, {88, 28},
                             {92, 27}, {96, 25},   {8, 46},       {12, 45}, {16, 44},   {21, 43}, {26, 42}};
  for (const Vec2 peak : kPeaks) {
    // Only the right slope is shaded, and the outline below is left open at the foot so that the
    // peak merges into the land.
    canvas.Fill(Path("M0 -1.6 2 1.2 0.2 1.2").Moved(peak), kSepia.WithAlpha(0.4F));
    canvas.Stroke(Path("M-2 1.2 0 -1.6 2 1.2").Moved(peak), 0.22F, kSepia);
  }
  // The second triangle starts on the right slope of the first and ends at its foot, so it seems
  // to stand behind.
  canvas.Stroke(
      "M86.5 57 88.7 53.7 91 57 Z M90.3 56 92 53.5 94 57 91 57 M30 52 Q33 50 36 52 M35 55 Q38 53 41 55 M43 "
      "53 Q45.5 51.5 48 53",
      0.22F, kSepia);
}

Bitmap PaintSeaMap() {
  Canvas canvas(kSize, 9);
  DrawSea(canvas);
  DrawLand(canvas);
  DrawRelief(canvas);
  const Sign compass{{kParchment, "O12 12 7.5", 0.7F},
                     {kBronze, "M10.5 12 12 4 13.5 12 Z N4 T45"},
                     {kWallRed, "M10 12 12 0.5 14 12 Z N4"},
                     {kGold, "O12 12 1.6"}};
  DrawSign(canvas, compass, {8, 53}, 10, 0.4F);
  DrawSign(canvas, SignOf(Glyph::kShip), {55.5F, 41}, 5.5F, 0.6F);
  // The negative size mirrors the fish from left to right.
  DrawSign(canvas, SignOf(Glyph::kFish), {25, 31}, -3.5F, 0.6F);
  // The port lies at 42.5 20.1; the house is raised by one unit from there.
  DrawSign(canvas, SignOf(Glyph::kHouse), kHomePort * kSize - Vec2(0, 1), 5.5F);
  canvas.Weather(1, 0.17F);
  // The frame follows Weather, so it is not weathered with the map. Half of each stroke falls
  // outside the canvas, which leaves 0.65 of bronze and a dark line within it.
  canvas.Stroke(Path::Box({0, 0}, kSize), 1.9F, kOutline);
  canvas.Stroke(Path::Box({0, 0}, kSize), 1.3F, kBronze);
  return canvas.Finish();
}

}  // namespace

const Sprite& SeaMap() {
  static const Sprite kMap(PaintSeaMap);
  return kMap;
}

}  // namespace lanista::art
