/*
 * Builds the charges as layered signs and paints each on a round medal. A charge is a list of
 * layers on the 24-unit square, and later layers cover earlier ones. SignOf keeps the lists in a
 * static table, and PaintEmblem takes its charge from there by index. The order of Charge, that
 * table and the field colours must therefore stay in step.
 */
#include "art/pictures/heraldry.h"

#include "art/kit/palette.h"
#include "art/pictures/pictures.h"
#include "art/pictures/sprite_set.h"

namespace lanista::art {
namespace {

constexpr Color kBright = Rgb(0xF4CE6A);
constexpr Color kShade = kOutline.WithAlpha(0.45F);

// The wing is drawn once, on the left, and X adds the right one; the tail is a right half that Y
// completes. The head is not mirrored, so it can look to the right.
Sign Eagle() {
  return {{kGold,
           "M10.5 9 Q6 9 4.5 6.5 Q3.5 4 1.5 2.5 Q0.5 6 2.5 8 L0.8 7.8 Q1.3 10.5 4 11.3 L2.5 11.8 Q4 14 6.5 "
           "13.5 L5.7 14.7 Q8 16 10.5 14 Z X"},
          {kGold, "M12 15 13.5 15 15.5 21.5 13.5 21 12 23 Y"},
          {kGold,
           "M10.5 15.5 7.7 18.5 6 18.5 M7.7 18.5 7.3 20.2 M13.5 15.5 16.3 18.5 18 18.5 M16.3 18.5 16.7 20.2",
           1.1F},
          {kBright,
           "M10.3 8 Q9.5 3 12 2.5 Q14 2.3 14.5 3.5 Q16.5 3.8 16.3 6 Q15 5.2 13.7 5.8 L13.8 8 Q16 12 12 18 Q8 "
           "12 10.3 8"},
          {kShade,
           "M2.7 8 8.5 11 X M4.2 11.3 9 12.2 X M6.7 13.5 9.3 13.2 X M10.7 10.5 12 11.7 13.3 10.5 M11 13 12 "
           "14 13 13",
           0.4F},
          {kOutline, "O13 4 0.5"}};
}

Sign Helmet() {
  return {{kWallRed.Shaded(1.35F), "M17.5 3 Q11 -1 5 3 Q0.5 7 1.5 15 L3 20 Q4 12 7 10 L15.5 7.5 Z"},
          {kShade, "M14 2.3 13 6 M10.5 2 10.7 6 M7 3.2 8.7 6.7 M4 6 7 8.5 M2.5 10 5.5 10.7", 0.4F},
          {kBright,
           "M6.5 13 Q6.5 6 13.5 6 Q20 6.5 20.5 13 L21.5 17.5 19.7 16.5 19 18 20.7 23 Q14 21.5 12.7 16.5 "
           "Q10.5 20 5 19.5 Q7 16.5 6.5 13"},
          {kOutline, "M14.3 13.3 Q17 11.7 19.2 13 L19.9 17 18.8 18 18 15.2 Q16 15.2 14.3 13.3"},
          {kShade, "M7 13 Q12 13 13.5 11 Q17 9.7 20 11 M12.7 16.5 12.3 13.5", 0.5F}};
}

// The horns come first so that the head covers their roots, and the ring comes after the muzzle it
// hangs from.
Sign Bull() {
  return {{kMarble, "M9 9 Q1.5 9.5 1.7 5 Q2 2.5 4.5 1.2 Q3 6 9.5 5.8 Z X"},
          {kGold, "M7.5 9.5 Q4.5 9 2.5 11.5 Q5.5 13.5 8 12 Z X"},
          {kGold, "M12 5 Q16.5 5 17 8.5 Q17.5 13 15.3 16.5 Y"},
          {kBright, "E12 18 4.2 3.2"},
          {kOutline, "M8 10.5 10.7 12 8.8 12.6 Z X E10.2 17.7 0.8 1 X"},
          {kSteel, "M10.3 19.3 Q9.3 22.8 12 22.9 Q14.7 22.8 13.7 19.3", 0.9F},
          {kShade, "M10 6.5 12 9 14 6.5 M10.7 12 10.3 15 X", 0.5F}};
}

Sign Lion() {
  // N12 adds eleven copies of the tuft, 30 degrees apart, and the disc after it fills the middle.
  // It has to follow N12, which would otherwise repeat the disc.
  return {{kRoofTile, "M8 5.5 Q9 1.5 13 0.7 Q12.7 2.5 16 5.5 Z N12 O12 12 8.5"},
          {kGold, "O7 6.7 2 X"},
          {kBright, "M12 5.5 Q17.5 5.5 17.7 10.5 Q17.5 14 15.3 16 L14.5 19.5 Y"},
          {kMarble, "E10.3 15.5 2.1 1.8 X"},
          {kOutline, "M7.7 9.5 10.7 10.8 8.7 11.5 Z X M12 13 14 13 12 15.3 Y M12 16.7 13.7 17.5 12 18.6 Y"},
          {kShade, "M10.7 10.8 10.3 13 X M12 6.7 12 9", 0.5F}};
}

Sign Trident() {
  return {{kMarble, "M2.5 19 Q4.5 16.7 6.5 18.5 Q8 19.7 9.5 18.5 X M5 21.7 Q7 20.2 9.5 21.7 X", 1},
          {kBright, "M12 4 12 23 M5.7 6 Q5 13.5 12 13.5 X", 1.7F},
          {kBright, "M12 0.5 14.2 5.5 Y M5.7 2.2 8 7.2 3.7 7.2 Z X E12 15.7 2 1"}};
}

Bitmap PaintEmblem(size_t index) {
  constexpr Color kFields[kEmblemCount] = {kWallRed,      Rgb(0x27415E), kCypress,
                                           Rgb(0x33302E), kPurple,       kSea.Shaded(0.8F)};
  constexpr Vec2 kCenter{24};
  Canvas canvas(2.0F * kCenter, 4);
  const auto disc = [&](float radius, Paint paint) {
    canvas.Fill(Path::Ellipse(kCenter, Vec2(radius)), paint);
  };
  // The discs go from the largest to the smallest, so that a ring of each larger one stays in
  // view.
  disc(23.7F, kOutline);
  disc(23, {kBright, kBronze.Shaded(0.75F)});
  // The path is laid out about a sign's middle, 12 12, and moved by 12 to the medal's, 24 24. Its
  // 28 beads stand 21.3 from there, on the metal ring between radius 19.7 and 23.
  canvas.Fill(Path("O12 -9.3 0.7 N28").Moved(Vec2(12)), kShade);
  disc(19.7F, kOutline);
  disc(19.1F, {kFields[index].Shaded(1.2F), kFields[index].Shaded(0.65F)});
  DrawSign(canvas, SignOf(Charge(index)), kCenter, Charge(index) == Charge::kLion ? 35 : 29, 0.5F);
  return canvas.Finish();
}

}  // namespace

const Sign& SignOf(Charge charge) {
  static const Sign kSigns[] = {Eagle(), Helmet(), Bull(), SignOf(Glyph::kSwords), Lion(), Trident()};
  return kSigns[size_t(charge)];
}

const Sprite& Emblem(int number) {
  static const std::vector kEmblems = SpriteSet(kEmblemCount, PaintEmblem);
  // Number 1 is index 0; a number outside 1 to 6 makes at() throw.
  return kEmblems.at(size_t(number - 1));
}

}  // namespace lanista::art
