/*
 * Paints a bill for each tournament tier on a canvas of 60 by 80 units. The tier's index gives a
 * rank and a place within it: the rank sets the field colour, rays, arcades and wreath, and the
 * place sets the number of stars. The layers go from back to front, and the paper margin comes
 * late because it trims what runs over the edges. Subjects, numerals and rank colours are looked
 * up by index, so their tables must cover kPosterCount.
 */
#include "art/kit/palette.h"
#include "art/pictures/heraldry.h"
#include "art/pictures/pictures.h"
#include "art/pictures/sprite_set.h"

namespace lanista::art {
namespace {

constexpr Vec2 kSize = kPosterShape * 20.0F;
constexpr Vec2 kCenter{kSize.x / 2, 32};
// The bills grow grander by ranks of three tiers.
constexpr size_t kTiersPerRank = 3;
constexpr Color kRankFields[] = {Rgb(0xB07A3C), Rgb(0x5E7440), Rgb(0x2C6078), kWallRed, kPurple};
constexpr std::string_view kNumerals[kPosterCount] = {"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                                                      "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV"};

const Sign& Subject(size_t index) {
  static const Sign kSubjects[kPosterCount] = {
      SignOf(Glyph::kDagger), SignOf(Glyph::kSword),   SignOf(Glyph::kShield), SignOf(Glyph::kSpear),
      SignOf(Glyph::kAxe),    SignOf(Charge::kSwords), SignOf(Glyph::kShip),   SignOf(Charge::kTrident),
      SignOf(Glyph::kChest),  SignOf(Charge::kBull),   SignOf(Glyph::kSkull),  SignOf(Charge::kHelmet),
      SignOf(Charge::kLion),  SignOf(Glyph::kTrophy),  SignOf(Charge::kEagle)};
  return kSubjects[index];
}

void DrawRays(Canvas& canvas, int count, Color color) {
  // A thin triangle with its tip at the origin, pointing up. Ten rays are 36 degrees apart and
  // some 17.5 wide, so rays and gaps are about equal, and more rays grow thinner to match. The
  // length of 70 passes the furthest corner, about 57 from the centre.
  const Path ray =
      Path::Through({{0, 0}, {-90.0F / float(count) * 1.2F, -70}, {90.0F / float(count) * 1.2F, -70}});
  for (int i = 0; i < count; ++i)
    canvas.Fill(ray.Turned(360 * float(i) / float(count)).Moved(kCenter), color);
}

// An amphitheatre's wall, a storey higher for the great games.
void DrawArcades(Canvas& canvas, int storeys) {
  constexpr float kFoot = 63;
  constexpr float kStorey = 6;
  for (int storey = 1; storey <= storeys; ++storey) {
    const float top = kFoot - float(storey) * kStorey;
    canvas.Fill(Path::Box({0, top}, {kSize.x, kStorey}), {kTravertine, kSand.Shaded(0.8F)});
    // An arch is 3.2 wide, which leaves a pier of 1.6 between neighbours. The last one runs past
    // the right edge, where the margin covers it.
    for (float x = 4.4F; x < kSize.x; x += 4.8F) {
      canvas.Fill(Path("M0 6 0 3 Q0 1.3 1.6 1.3 Q3.2 1.3 3.2 3 L3.2 6").Moved({x, top}),
                  kUmber.WithAlpha(0.85F));
    }
  }
}

void DrawMargin(Canvas& canvas, Color trim) {
  const Paint paper = kParchment;
  // The stroke is centred on the edge of the bill, so 4 of its 8 units show, up to the thin frame
  // drawn at 4.
  canvas.Stroke(Path::Box({0, 0}, kSize), 8, paper);
  canvas.Fill(Path::Box({0, 63}, {kSize.x, 17}), paper);
  canvas.Stroke(Path::Box({4, 4}, {kSize.x - 8, 59}), 0.7F, kOutline);
  canvas.Stroke(Path::Box({2.2F, 2.2F}, kSize - 4.4F), 0.9F, trim);
  canvas.Fill(Path("O2.2 2.2 1.3 57.8 2.2 1.3 2.2 77.8 1.3 57.8 77.8 1.3"), Lit(kIron));
}

void DrawNumeral(Canvas& canvas, std::string_view numeral, Color color) {
  constexpr float kTop = 66;
  // The letters are I, V and X only, as anything else would be drawn as an X. XIII is 8.4 + 3 *
  // 4.2 = 21 wide and so starts at 19.5.
  const auto widthOf = [](char letter) { return letter == 'I' ? 4.2F : 8.4F; };
  float width = 0;
  for (const char letter : numeral) width += widthOf(letter);
  float x = (kSize.x - width) / 2;
  canvas.Stroke(Path::Through({{x - 0.5F, kTop}, {x + width + 0.5F, kTop}}), 0.8F, color);
  canvas.Stroke(Path::Through({{x - 0.5F, kTop + 9}, {x + width + 0.5F, kTop + 9}}), 0.8F, color);
  for (const char letter : numeral) {
    const Path shape = letter == 'I'   ? "R1.1 0 2 9"
                       : letter == 'V' ? "M0.4 0 2.6 0 4.7 6.2 6.9 0 8 0 4.8 9 3.6 9"
                                       : "M0.5 0 2.9 0 7.9 9 5.5 9 M6.5 0 7.7 0 1.9 9 0.7 9";
    canvas.Fill(shape.Moved({x, kTop}), color);
    x += widthOf(letter);
  }
}

Bitmap PaintPoster(size_t index) {
  const size_t rank = index / kTiersPerRank;
  const Color field = kRankFields[rank];
  Canvas canvas(kSize, 5);
  canvas.Fill(Path::Box({0, 0}, kSize), {field.Shaded(0.75F), field.Shaded(1.2F)});
  DrawRays(canvas, 10 + 3 * int(rank), kGold.WithAlpha(0.22F));
  DrawArcades(canvas, rank < 2 ? 1 : 2);
  canvas.Fill(Path::Ellipse(kCenter, Vec2(17.5F)), {kParchment.WithAlpha(0.35F), kGold.WithAlpha(0.25F)});
  if (rank > 0)
    DrawWreath(canvas, kCenter, 19.5F, 52 + 22 * float(rank), rank < 3 ? kOlive.Shaded(1.3F) : kGold);
  DrawSign(canvas, Subject(index), kCenter, 30, 0.5F);
  // Tier 8 has index 7, so it is of rank 2 and gets 7 % 3 + 1 = 2 stars, set 3.5 to either side of
  // the middle.
  const auto stars = float(index % kTiersPerRank + 1);
  for (float star = 0; star < stars; ++star) {
    DrawSign(canvas, SignOf(Glyph::kStar), {kCenter.x + 7 * (star - (stars - 1) / 2), 9}, 6);
  }
  DrawMargin(canvas, field);
  DrawNumeral(canvas, kNumerals[index], kWallRed.Shaded(0.85F));
  canvas.Weather(index, 0.16F);
  return canvas.Finish();
}

}  // namespace

const Sprite& Poster(int tier) {
  static const std::vector kPosters = SpriteSet(kPosterCount, PaintPoster);
  // Tier 0 wraps to a huge index, so at() throws for it as it does for 16.
  return kPosters.at(size_t(tier - 1));
}

}  // namespace lanista::art
