/*
 * Holds the drawings of the glyphs as data and looks them up by glyph. A sign is a list of layers,
 * each a colour, a path in a short text notation and, for lines, a width. Layers stand from back
 * to front, so a detail such as a keyhole or a glint comes after the shape it lies on. Five
 * functions each return a group of signs, and SignOf joins them into one map on its first call.
 * The coordinates suit a square of 24 units with its centre at 12 12.
 */
#include <map>

#include "art/kit/palette.h"
#include "art/pictures/sign.h"

namespace lanista::art {
namespace {

using enum Glyph;
using Signs = std::map<Glyph, Sign>;

// These colours share a scope with the glyph names, which the using declaration above brings in,
// so a new colour cannot take the name of a glyph.
constexpr Color kPale = Rgb(0xFBEFD2);
constexpr Color kRed = Rgb(0xD6402F);
constexpr Color kGreen = Rgb(0x86BE4A);
constexpr Color kBlue = Rgb(0x4FB0D6);
constexpr Color kYellow = Rgb(0xF6CB4F);
constexpr Color kOrange = Rgb(0xEE8A32);
constexpr Color kViolet = Rgb(0xA768C4);
constexpr Color kSkin = Rgb(0xE6AC7A);
constexpr Color kBlade = Rgb(0xD5DCE2);
constexpr Color kBrass = Rgb(0xD39B47);
constexpr Color kWood = Rgb(0x9C6A3C);
// Partly transparent, so the colour beneath still shows: the same glint serves the red heart, the
// blue drop and the yellow trophy.
constexpr Color kGlint = kWhite.WithAlpha(0.65F);
// The dark counterpart of the glint, for creases and engraved lines. At 0.4 it darkens the layer
// below instead of covering it, so it has to come after that layer.
constexpr Color kShade = kOutline.WithAlpha(0.4F);

// Lists the right half alone, from x 12 outwards and back to 12, and leaves the left to the
// closing Y. The first and last points must stay on x 12 for the halves to meet. Both kHeart and
// kVitality use it, so a change here shows in the two.
constexpr char kHeartShape[] = "M12 7 Q14 3 17.5 3 Q22.5 3.5 22.5 9 Q22 15 12 22 Y";
// A right half like the heart, used by kThirst, kPoison and kLifeSteal. Their marks are placed to
// fall within it, so check all three after changing its outline.
constexpr char kDropShape[] = "M12 1.5 Q14 6 17.5 10.5 Q20 14 19 17.5 Q17.5 22.5 12 22.5 Y";
// One point of the star, repeated five times about the centre by N5. Its shoulders lie 3.3 to the
// side and 4.5 up from the centre, about 36 degrees off the axis, which is half of 360 / 5, so
// neighbouring points meet. The disc of radius 4.5 fills the middle.
constexpr char kStarShape[] = "M12 12.5 L8.7 7.5 12 1 15.3 7.5 Z N5 O12 12 4.5";

// The four arrows are one chevron turned about the centre. The tip of kLeft is at x 7.5 and that
// of kRight at 24 - 7.5 = 16.5, while kUp and kDown swap x and y, so change them together. Joined
// parts overlap to hide their seams: the shackle of kLock ends at y 11, under a body that starts
// at 10.5, and the teeth of kGear start at y 6, inside a disc whose top is at 4.
Signs ControlSigns() {
  return {
      {kClose, {{kPale, "M5 5 19 19 X", 3.6F}}},
      {kCheck, {{kGreen, "M3.5 13 9.5 19 20.5 5.5", 4.2F}}},
      {kLock,
       {{kBlade, "M7.5 11 7.5 7 Q8 2.7 12 2.7 Q16 2.7 16.5 7 L16.5 11", 2.4F},
        {kBrass, "R4 10.5 16 12"},
        {kOutline, "O12 15 1.9 R11.1 15 1.8 5"}}},
      {kPlus, {{kPale, "M12 4 12 20 M4 12 20 12", 3.8F}}},
      {kMinus, {{kPale, "M4 12 20 12", 3.8F}}},
      {kLeft, {{kPale, "M16 4 7.5 12 16 20", 3.8F}}},
      {kRight, {{kPale, "M8 4 16.5 12 8 20", 3.8F}}},
      {kUp, {{kPale, "M4 16 12 7.5 20 16", 3.8F}}},
      {kDown, {{kPale, "M4 8 12 16.5 20 8", 3.8F}}},
      {kPlay, {{kPale, "M6 3 21 12 6 21 Z"}}},
      {kPause, {{kPale, "R5 3.5 5 17 X"}}},
      {kSkip, {{kPale, "M2 5 12.5 12 2 19 Z M12 5 22.5 12 12 19 Z"}}},
      {kSwap, {{kPale, "M3 5.5 15 5.5 15 1.5 22 7 15 12 15 8.7 3 8.7 Z N2"}}},
      {kGear, {{kPale, "M9.6 6 10.2 1.3 13.8 1.3 14.4 6 Z N8 O12 12 8"}, {kOutline, "O12 12 3.6"}}},
      {kGlobe,
       {{kBlue, "O12 12 10.5"}, {kPale, "E12 12 4.8 10 M2 12 22 12 M4 6.5 20 6.5 M4 17.5 20 17.5", 1.1F}}},
      {kSpeaker,
       {{kPale, "M2 9 6.5 9 12.5 3.5 12.5 20.5 6.5 15 2 15 Z"},
        {kPale, "M16 8.5 Q18 12 16 15.5 M19 5 Q24 12 19 19", 1.8F}}},
      {kExit,
       {{kBrass, "M13 7 13 3 3 3 3 21 13 21 13 17", 2.2F},
        {kPale, "M8 10 16 10 16 6 23 12 16 18 16 14 8 14 Z"}}},
      {kTrash,
       {{kBlade, "M12 8 19 8 17.5 22.5 Y R3.5 4 17 2.6 R9.5 1.8 5 2.5"},
        {kOutline, "M9 11 9.5 19.5 X M12 11 12 19.5", 1.2F}}},
      {kInfo, {{kBlue, "O12 12 10.5"}, {kWhite, "O12 6.5 1.9 R10.4 10 3.2 9"}}},
      {kWarning, {{kYellow, "M12 1.5 23 21.5 Y"}, {kOutline, "M12 8 13.6 8 13 15.5 Y O12 18.3 1.5"}}},
      {kQuest, {{kYellow, "M12 1.5 15.5 1.5 14 15 Y O12 20 2.7"}}},
      {kCrosshair, {{kWhite, "O12 12 2"}}},
      {kCrosshairBig, {{kWhite, "O12 12 2"}, {kYellow, "M7.5 4.2 Q12 1.8 16.5 4.2 N4", 1.6F}}},
  };
}

// Order does much of the work here. The sand-coloured rollers of kScroll come after the sheet and
// cover its top and bottom edges at y 4 and 20, and the handles of kTrophy come before the cup,
// which hides their ends.
Signs HonourSigns() {
  return {
      {kScroll,
       {{kPale, "R5 4 14 16"},
        {kSand, "M4 4 20 4 M4 20 20 20", 4},
        {kWood, "M8 9 16 9 M8 12 16 12 M8 15 13 15", 1.2F}}},
      {kStar, {{kYellow, kStarShape}}},
      {kLaurel,
       {{kGreen,
         "M11 21.5 Q6 23.5 3.5 19 Q8 17.5 11 21.5 X M7 19 Q1.5 18.5 1 13.5 Q6 13.5 7 19 X "
         "M4.5 14.5 Q0 11.5 1.7 7 Q6 9 4.5 14.5 X M4.6 9.5 Q2.5 4.5 7.5 2 Q9 6.5 4.6 9.5 X "
         "M7 18.5 Q5 14 8 11.5 Q10.5 15 7 18.5 X"}}},
      {kTrophy,
       {{kYellow, "M6 4.5 2.5 4.5 Q2 11 8 12 X", 1.7F},
        {kYellow, "M12 2 18.5 2 Q18.5 13 13.5 14.5 L13.5 18 17.5 20 17.5 22 Y"},
        {kGlint, "M8.5 4.5 Q8.5 9 10 11", 1.2F}}},
      {kCoin,
       {{kYellow, "O12 12 10"},
        {kShade, "O12 12 7.6", 0.9F},
        {kShade, "M8.5 8 12 16.5 15.5 8 M7.5 8 10 8 X", 1.6F}}},
  };
}

// Long paths are split into adjacent literals, which the compiler joins with nothing between them,
// so the space at the end of a piece matters. In kCourage one piece ends in "Q8 " and the next
// starts with 5; without the space the two numbers would read as 85. Rims come from a smaller copy
// on top: in kDefense the outer shield starts at y 1.5 and the inner at 4.3, leaving 2.8 of the
// blade colour.
Signs BodySigns() {
  return {
      {kHeart, {{kRed, kHeartShape}, {kGlint, "M4.5 9 Q4.7 6 7.5 5.7", 1.3F}}},
      {kStamina, {{kYellow, "M15.5 1 4.5 13.5 10.7 13.5 8.5 23 19.5 9.7 13 9.7 Z"}}},
      {kStrength,
       {{kSkin,
         "M2 20.5 Q2 11 6.5 4 Q9 1.5 12 3 L13 6.5 Q11 8.5 8.7 7.5 L8.5 14 Q11 10 15 10.5 Q18 10.7 19 12.5 "
         "L22.5 12 22.5 20 Q13 24 2 20.5"},
        {kShade, "M10.5 16 Q15 18.5 19 15", 1}}},
      {kAgility,
       {{kPale,
         "M3 21 Q1.5 9 10 6 Q17 4.5 22.5 1.5 Q23 7 16 9.5 L20.5 9.5 Q19 14 12.5 14.5 L16.5 15.5 Q13 19.5 7.5 "
         "18 Z"},
        {kBlue, "M4.5 19 Q6 10.5 16 7", 1.2F}}},
      {kDefense,
       {{kBlade, "M12 1.5 Q16 4 21 4 Q22 18 12 22.7 Y"},
        {kSea, "M12 4.3 Q15 6 18.6 6.3 Q18.7 16.5 12 20 Y"}}},
      {kVitality, {{kGreen, kHeartShape}, {kWhite, "M12 9.5 12 16.5 M8.5 13 15.5 13", 2.3F}}},
      {kHappiness,
       {{kYellow, "O12 12 10.5"}, {kOutline, "E8.5 9 1.3 1.9 X M6 13.5 18 13.5 Q17 19 12 19 Q7 19 6 13.5"}}},
      {kCourage,
       {{kOrange,
         "M12.5 1 Q13 5 17 8.5 Q21 13 19.5 17.5 Q17.5 23 12 23 Q5.5 23 4.3 16.5 Q4 12 7 8 Q7.5 11 9 11.5 Q8 "
         "5 12.5 1"},
        {kYellow, "M12.5 11.5 Q17 16 15.5 19.5 Q14 21.5 12 21.5 Q8 21 8.5 17.5 Q9.5 14.5 12.5 11.5"}}},
      {kIllness,
       {{Rgb(0xA8BC6A), "O12 12 10.5"},
        {kOutline, "M6.5 7.5 10 9.5 6.5 11.3 X M6.5 17 Q8.5 14 10.3 16 Q12 18 13.7 16 Q15.5 14 17.5 17",
         1.4F}}},
      {kHunger,
       {{kBrass, "M12 5.5 Q22.5 6 22.5 15 Q22.5 19 18 19 Y"},
        {kPale, "M6 12.5 8.5 9 M10.7 12.5 13.2 8.5 M15.5 12.5 17.7 9.3", 1.5F}}},
      {kThirst, {{kBlue, kDropShape}, {kGlint, "M7.7 15 Q7.7 18.5 10.5 19.5", 1.3F}}},
      {kSleep, {{kPale, "M3 11 11.5 11 3 21 11.5 21 M15 3 21 3 15 10 21 10", 2.3F}}},
      {kPerson,
       {{kSkin, "O12 6.7 4.8"}, {kPale, "M12 13 Q21 13 21 22.5 Y"}, {kRed, "M16 14.5 Q14.5 20 8 21.5", 2}}},
      {kSkull,
       {{kPale, "M12 1.5 Q21.5 2 21 11.5 Q21 15.5 17 17 L17 22 Y"},
        {kOutline, "E8 11.5 2.6 2.8 X M12 14 13.4 17 Y R9.7 19 1 3.2 X"}}},
  };
}

// Most weapons are drawn upright around x 12 and turned by the T at the end of the path. The
// layers of one weapon must carry the same angle, or the hilt would part from the blade. Turning
// also lets the shape be longer than the square: the tip of kSword, at y -2.5, is 14.5 from the
// centre, which at 45 degrees is about 10.3 across and 10.3 up.
Signs ArmsSigns() {
  return {
      {kSword,
       {{kBlade, "M12 -2.5 14.4 2 14 16.5 Y T45"},
        {kWood, "M12 17 12 23 T45", 2.4F},
        {kBrass, "R7.5 15.8 9 2.4 O12 23.5 2 T45"},
        {kShade, "M12 1 12 15 T45", 0.6F}}},
      {kSwords,
       {{kBlade, "M12 -2.5 13.9 1.5 13.7 18 Y T42 X"},
        {kWood, "M12 18 12 23 T42 X", 2.2F},
        {kBrass, "R8.3 17.3 7.4 2 T42 X O4 21 1.7 X"}}},
      {kDagger,
       {{kBlade, "M9.7 14 Q9 6 15 1 Q13.5 8 14.3 14 Z T35"},
        {kWood, "M12 15 12 20.5 T35", 2.6F},
        {kBrass, "R8 13.5 8 2.2 O12 21 1.9 T35"}}},
      {kSpear,
       {{kWood, "M12 7 12 25.5 T45", 1.9F},
        {kBlade, "M12 -3 Q16.5 4 13 8.5 Y T45"},
        {kRed, "R10.3 8.5 3.4 2 T45"}}},
      {kAxe,
       {{kWood, "M11 2 11 23.5 T30", 2.4F},
        {kBlade, "M8.5 4 13 4 Q16 4 18.5 1.5 Q22 7 18.5 13 Q16 9 13 9 L8.5 9 Z T30"}}},
      {kNet,
       {{kSand, "R5 5 14 14 M9.7 5 9.7 19 M14.3 5 14.3 19 M5 9.7 19 9.7 M5 14.3 19 14.3 T45", 1.2F},
        {kBlade, "O12 2.5 1.6 N4"}}},
      {kShield,
       {{kBrass, "M12 1.2 Q17 1.2 19.5 3 Q20.7 12 19.5 21 Q17 22.8 12 22.8 Y"},
        {kRed, "M12 2.8 Q16 2.8 18 4 Q19 12 18 20 Q16 21.2 12 21.2 Y"},
        {kYellow, "M12 5 12 19 M8.5 7 15.5 17 X", 0.9F},
        {kYellow, "O12 12 2.7"}}},
      {kHelmet,
       {{kRed, "M12 0.7 Q17 0.7 19.5 3.5 L15 9 Y"},
        {kBrass, "M12 5.5 Q19 6 19 13.5 L20.5 20 14 23 14 17 Y"},
        {kOutline, "M7 12.3 11 13 11 15.5 7.5 14.7 Z X"},
        {kBrass, "R11 12 2 7"}}},
      {kChest,
       {{kBrass, "M12 5 Q14.5 5 15.5 2 L21.5 4 21 8.5 Q18 9 18 13 L18.5 18 Y"},
        {kRed, "M12 18 18.5 18 19.5 22.5 Y"},
        {kShade, "M12 7 12 16 M7.5 10.5 Q10 12.5 12 10.5 X M9 14.5 15 14.5 M9.5 18.5 9.2 22 X", 0.9F}}},
      {kArm,
       {{kSkin, "O19.5 18 3"},
        {kBlade, "M7 6 7.5 16.5 15.5 18", 6},
        {kBrass, "M2 8.5 Q2 1.5 8 2 Q12.5 3 12.5 8.5 Z"},
        {kShade, "M4.5 11.5 10 11.5 M4.7 14.5 10 14.5 M10 15 8 19 M13.5 15 12.7 20", 0.9F}}},
      {kLeg,
       {{kLeather, "M8.5 17 14 17 20 20.5 20 22.5 8 22.5 Z"},
        {kBrass, "M7.5 3 Q12 0 16 3 Q16.5 10 14.3 18 L8.7 18 Q5.5 10 7.5 3"},
        {kShade, "O12.2 5.2 1.9 M12.2 9 11.7 16", 0.9F}}},
      {kCritical,
       {{kRed, "M9 8 12 0.7 15 8 Z N8 O12 12 6"}, {kYellow, "M10.3 10 12 5.3 13.7 10 Z N8 O12 12 3"}}},
      {kPoison, {{kGreen, kDropShape}, {kOutline, "O9.3 14 1.7 X M12 16 13 18 Y"}}},
      {kStun,
       {{kPale,
         "M12 13 Q14.5 11 14.5 14 Q13.5 17 10 16 Q6.5 13.5 9.5 9.5 Q14 6 18 11 Q20.5 17 14 20.5 Q5 22 3.5 "
         "13.5",
         1.8F},
        {kYellow, "M5.5 1 6.8 4.2 10 5.5 6.8 6.8 5.5 10 4.2 6.8 1 5.5 4.2 4.2 Z X"}}},
      {kLifeSteal, {{kRed, kDropShape}, {kWhite, "M6.8 12.5 11 12.5 9 19 Z X"}}},
      {kPotion,
       {{kBlade, "O12 15 7.7 R9.5 3.5 5 6"},
        {kViolet, "M12 13 18.3 13 Q19 21 12 21.5 Y"},
        {kWood, "R9 1.3 6 3"}}},
  };
}

// Parts overlap here too, so moving one may open a gap. The rays of kSun start at y 6, inside a
// disc that reaches up to 5.5. The pillars of kHouse run from y 9 to 20, under a roof that ends at
// 9.5 and into a base that starts at 19.5. Its middle pillar needs no mirrored twin, as 10.6 plus
// half of 2.8 is already 12.
Signs WorldSigns() {
  return {
      {kHourglass,
       {{kBlade, "M12 3 18 3 Q18 9 13.3 12 Q18 15 18 21 Y"},
        {kYellow, "M12 7 15.7 7 12.4 12 12.4 16 16.5 20.5 Y"},
        {kWood, "M5 2.5 19 2.5 M5 21.5 19 21.5", 2.4F}}},
      {kSun, {{kOrange, "M10 6 12 0.7 14 6 Z N10"}, {kYellow, "O12 12 6.5"}}},
      {kMoon,
       {{kPale, "M12 2 Q2.5 3.5 2.5 12.5 Q3.5 21.5 12.5 22 Q19 21.5 21.5 15.5 Q15 18 11 13.5 Q7.5 8 12 2"}}},
      {kHouse,
       {{kPale, "R4.3 9 2.8 11 X R10.6 9 2.8 11 R2 19.5 20 2.8"},
        {kRoofTile, "M12 1.7 22.5 7.5 22.5 9.5 Y"}}},
      {kHammer, {{kWood, "M12 6 12 24 T35", 2.7F}, {kBlade, "M5 2.5 17 2.5 20 5.5 17 8.5 5 8.5 Z T35"}}},
      {kShip,
       {{kWood, "M12 1.5 12 17", 1.3F},
        {kPale, "M6 3.5 18 3.5 Q20 8.5 18 13.5 L6 13.5 Q8 8.5 6 3.5"},
        {kRed, "M10.7 3.5 13.7 3.5 Q15.7 8.5 13.7 13.5 L10.7 13.5 Q12.7 8.5 10.7 3.5"},
        {kWood, "M12 16.5 19.5 16.5 Q21.5 15.5 22.5 12 Q23.5 20 17.5 21.5 Y"}}},
      {kWheat,
       {{kStraw, "M12 8 12 23.5", 1.3F},
        {kYellow,
         "M12 0.7 Q15 4 12 8 Y M12 11 Q7 10.5 7 5 Q11.5 6 12 11 X M12 15.5 Q6.5 15 6.5 9.7 Q11.5 10.5 12 "
         "15.5 X M12 20 Q6.5 19.5 6.5 14.3 Q11.5 15 12 20 X"}}},
      {kFish,
       {{kSea, "M16 12 22.7 6.5 21.5 12 22.7 17.5 Z M8 7.5 13 3.7 14.5 9 Z"},
        {kBlue, "M1.2 12 Q9 1.5 18.5 12 Q9 22.5 1.2 12"},
        {kOutline, "O5.7 11 1.1"},
        {kShade, "M8.5 8.5 Q10 12 8.5 15.5", 0.9F}}},
      {kHook, {{kBlade, "O15.5 4 2 M15.5 6 15.5 16 Q15 21.5 10.5 21.5 Q5.5 21 5.5 13.5 L8.5 16", 2}}},
      {kBag,
       {{kWood, "M12 2.5 16.5 1.7 14.5 7.5 Q22 12 21 19 Q20 22.5 12 22.5 Y"},
        {kYellow, "M8.7 7.5 15.3 7.5 M13 7.5 15 12.5", 1.6F}}},
      {kHand,
       {{kPale, "M8.3 14 7.7 4.7 M11.8 13 11.8 2.7 M15.2 13 15.8 4.2 M18 15 19.7 8 M8.5 19 3.5 12.7", 2.7F},
        {kPale, "M7 11.5 19.7 12 Q20 22.5 13 22.5 Q8 22.5 7 18 Z"}}},
      {kDrop,
       {{kPale, "M12 1.7 14.5 1.7 14.5 9 19.5 9 12 17.5 Y"},
        {kBrass, "M3 16.5 3 21.3 21 21.3 21 16.5", 2.2F}}},
      {kJump, {{kPale, "M12 1.3 20 10.5 14.7 10.5 14.7 17 Y"}, {kBrass, "M4 21.3 20 21.3", 2.4F}}},
      {kRun,
       {{kPale, "O16 4 2.7"},
        {kPale, "M14 8.5 11 14 15 17 13.5 22 M11 14 8 18 3 18 M5.7 10.5 9 7.5 14 8.5 17 12 21 11.5", 2.5F}}},
      {kSplash,
       {{kBlue, "M12 2 Q17 9 12 16.5 Y M9.5 17 Q2 14.5 2 7.5 Q9 8.5 9.5 17 X"},
        {kBlue, "M2.5 20.5 Q5 18.5 7.3 20.5 Q9.6 22.5 12 20.5 Q14.4 18.5 16.7 20.5 Q19 22.5 21.5 20.5", 2}}},
      {kCamera, {{kPale, "R1.7 6.5 14 11.5 M15 12.2 22.3 7 22.3 17.5 Z"}, {kOutline, "O8.7 12.2 2.7"}}},
      {kEye, {{kPale, "M1 12 Q12 -1 23 12 Q12 25 1 12"}, {kSea, "O12 12 4.8"}, {kOutline, "O12 12 2.2"}}},
  };
}

}  // namespace

// The reference stays valid until the program ends, since the map is static and does not change
// once built.
const Sign& SignOf(Glyph glyph) {
  // Built once, when the first sign is asked for; the language makes other threads wait until it
  // is ready.
  static const Signs kSigns = [] {
    Signs all;
    // Merging moves the entries over without copying the signs. A glyph that an earlier group
    // already holds is not replaced, so in a clash the first group wins. A new group has to be
    // added to this list to be found.
    for (const auto group : {ControlSigns, HonourSigns, BodySigns, ArmsSigns, WorldSigns}) all.merge(group());
    return all;
  }();
  // Throws std::out_of_range for a glyph that no group draws, so a new glyph needs an entry above
  // before it is used.
  return kSigns.at(glyph);
}

}  // namespace lanista::art
