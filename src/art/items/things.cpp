/*
 * Draws the everyday things and the potions as small models, each a function that places coloured
 * solids with a Pen. The two buckets share one function and differ in the colour of their
 * contents, while the twelve potions come from one template over colour and strength. Profiles
 * given to Lathe and Vessel are pairs of radius and height, so parts fit only while their numbers
 * agree. Two tables pair names with drawing functions, and the last functions expose them as
 * spans.
 */
#include "art/items/design.h"
#include "art/items/items.h"

namespace lanista::art {
namespace {

using enum Detail;

constexpr Color kGlass = Rgb(0xCFE6E4);
constexpr Color kBurlap = Rgb(0xC4A56F);

void Bucket(const Pen& pen, Color contents) {
  Vessel(pen.Colored(kPaleWood.Shaded(0.85F)).Grain(0.13F), {{0.105F, 0}, {0.14F, 0.26F}}, contents, 12);
  // The wall widens by 0.035 over a height of 0.26, about 0.135 per unit, and the hoops use that
  // slope to stay 0.004 outside it. At y = 0.04 the wall is at 0.1104 and the hoop at 0.1144.
  // Change the bucket's profile and these numbers must follow.
  for (float y : {0.04F, 0.19F})
    pen.Colored(kIron).At({0, y, 0}).Cone(0.109F + y * 0.135F, 0.113F + y * 0.135F, 0.026F, 12);
  Tube(pen.Colored(kIron).At({0, 0.24F, 0}), Arc(0.143F, -90, 90, 8), 0.007F, 0.007F, 4);
}

void FishingRod(const Pen& pen) {
  // Only also sets the drop size to zero, so the thin pole is not taken out of the farther levels
  // for its size.
  Tube(pen.Colored(kStraw).Only(kAlways),
       {{0, 0, 0}, {0, 0.6F, 0}, {0, 1.1F, 0.03F}, {0, 1.45F, 0.09F}, {0, 1.7F, 0.17F}}, 0.017F, 0.006F);
  pen.Colored(kLeather).Cylinder(0.021F, 0.28F, 6);
  for (float y : {0.45F, 0.7F}) pen.Colored(kTimber).At({0, y, 0.002F}).Cylinder(0.017F, 0.015F, 6);
  // The line starts at the last point of the pole and ends at the centre of the ball below; move
  // one and the other must move too.
  pen.Colored(kLinen).Rod({0, 1.7F, 0.17F}, {0, 1.25F, 0.34F}, 0.003F, 0.003F, 3);
  pen.Colored(kRuby).At({0, 1.25F, 0.34F}).Ball({0.018F, 0.03F, 0.018F}, 6);
}

void Sack(const Pen& pen) {
  // The flattening sits in the shared pen, so the tie and the band below become oval with the
  // sack.
  const Pen cloth = pen.Colored(kBurlap).Grain(0.07F).Scaled({1, 1, 0.8F});
  Vessel(cloth,
         {{0.13F, 0}, {0.19F, 0.07F}, {0.185F, 0.22F}, {0.13F, 0.33F}, {0.045F, 0.39F}, {0.085F, 0.46F}},
         kStraw, 9);
  cloth.Colored(kTimber).At({0, 0.375F, 0}).Cylinder(0.06F, 0.025F, 9);
  cloth.Colored(kWallRed).At({0, 0.13F, 0}).Cone(0.191F, 0.19F, 0.035F, 9);
}

void Syringe(const Pen& pen) {
  pen.Colored(kBronze).Lathe(
      {{0.024F, 0}, {0.024F, 0.008F}, {0.006F, 0.01F}, {0.006F, 0.05F}, {0.03F, 0.052F}, {0.02F, 0.07F}}, 8);
  pen.Colored(kRuby).Glowing(0.2F).At({0, 0.07F, 0}).Cylinder(0.018F, 0.09F, 8);
  pen.Colored(kBronze).Lathe({{0.021F, 0.16F}, {0.021F, 0.175F}, {0.005F, 0.195F}}, 8);
  pen.Colored(kSteel).At({0, 0.19F, 0}).Cone(0.004F, 0.001F, 0.07F, 4);
}

void Medicine(const Pen& pen) {
  pen.Colored(Rgb(0x9A5A22))
      .Lathe(
          {{0.034F, 0}, {0.042F, 0.01F}, {0.042F, 0.1F}, {0.016F, 0.13F}, {0.016F, 0.15F}, {0.022F, 0.158F}},
          8);
  // The label is 0.0015 wider than the glass, enough to cover it without sharing its surface.
  pen.Colored(kLinen).At({0, 0.028F, 0}).Cylinder(0.0435F, 0.058F, 8);
  pen.Colored(kPaleWood).At({0, 0.155F, 0}).Cone(0.013F, 0.016F, 0.025F, 6);
  pen.Colored(kOlive).Around(2, [](const Pen& side, int) {
    side.At({0, 0.057F, 0.0415F}).Face({{0, -0.024F, 0}, {0.014F, 0, 0}, {0, 0.024F, 0}, {-0.014F, 0, 0}});
  });
}

void Die(const Pen& pen) {
  // Without grain the six sides keep one tone.
  pen.Colored(kMarble).Grain(0).Box(Vec3(0.1F), 0.01F);
  for (int pips = 1; pips <= 6; ++pips) {
    const Vec3 normal = kDieFaces[size_t(pips - 1)];
    // The up vector must not lie along the normal, or the rotation has no definite roll; faces
    // looking up or down therefore take kForward.
    const Pen face = pen.Colored(pips == 1 ? kRuby : kUmber)
                         .Rotated(LookRotation(normal, normal.y == 0 ? kUp : kForward))
                         .At({0, 0, 0.0506F});
    // Odd numbers get a centre pip, and the rest come in opposite pairs: five is one centre and 5
    // / 2 = 2 pairs, six is three pairs. The discs float 0.0006 above the side at 0.05.
    if (pips % 2) Disc(face, pips == 1 ? 0.015F : 0.009F);
    constexpr Vec3 kPairs[] = {{0.023F, 0.023F, 0}, {-0.023F, 0.023F, 0}, {0.023F, 0, 0}};
    for (int pair = 0; pair < pips / 2; ++pair) {
      for (float side : {-1.F, 1.F}) Disc(face.At(kPairs[pair] * side), 0.009F);
    }
  }
}

void Dung(const Pen& pen) {
  const Pen muck = pen.Colored(Rgb(0x59401F)).Grain(0.14F);
  muck.Lathe({{0.17F, 0},
              {0.18F, 0.03F},
              {0.12F, 0.07F},
              {0.125F, 0.095F},
              {0.065F, 0.13F},
              {0.065F, 0.15F},
              {0, 0.2F}},
             7);
  muck.At({0.2F, 0.02F, 0.08F}).Ball({0.06F, 0.04F, 0.05F}, 5);
}

constexpr Design kThings[] = {
    {"Bucket", [](const Pen& pen) { Bucket(pen, kSea.Shaded(1.25F)); }},
    {"Empty Bucket", [](const Pen& pen) { Bucket(pen, kUmber); }},
    {"Fishing Rod", FishingRod},
    {"Sack of Wheat", Sack},
    {"Syringe", Syringe},
    {"Medicine", Medicine},
    {"Cup",
     [](const Pen& pen) {
       Vessel(pen.Colored(kTerracotta), {{0.032F, 0}, {0.022F, 0.02F}, {0.044F, 0.06F}, {0.05F, 0.13F}},
              kPurple, 8);
     }},
    {"Die", Die},
    {"Dung", Dung},
};
static_assert(std::size(kThings) == size_t(Thing::kCount));

// A phial, a flask or a handled bottle, so that the strength reads in an icon of any size.
template <uint32_t kHex, int kPower>
void Potion(const Pen& pen) {
  const std::vector<Vec2> bellies[] = {
      {{0.012F, 0}, {0.022F, 0.012F}, {0.022F, 0.085F}, {0.014F, 0.1F}},
      {{0.045F, 0}, {0.054F, 0.015F}, {0.04F, 0.06F}, {0.014F, 0.11F}},
      {{0.035F, 0}, {0.07F, 0.035F}, {0.078F, 0.075F}, {0.055F, 0.12F}, {0.014F, 0.14F}}};
  // kPower must be 1, 2 or 3, as it picks the belly directly.
  const std::vector<Vec2>& belly = bellies[kPower - 1];
  pen.Colored(Rgb(kHex)).Glowing(0.25F).Lathe(belly, 10);
  // Each belly ends at radius 0.014, so one neck fits all three and only its height changes: 0.1,
  // 0.11 or 0.14.
  const Pen neck = pen.At({0, belly.back().y, 0});
  neck.Colored(kPower == 3 ? kGold : kGlass)
      .Lathe({{0.016F, -0.004F}, {0.013F, 0.028F}, {0.021F, 0.036F}}, 8);
  neck.Colored(kPaleWood).At({0, 0.034F, 0}).Cone(0.011F, 0.014F, 0.02F, 6);
  if (kPower < 3) return;
  neck.Colored(kGold).Mirror([](const Pen& side) {
    Tube(side.At({0.04F, -0.005F, 0}), Arc(0.03F, -60, 130, 4), 0.005F, 0.005F, 4);
  });
}

// Plain numbers, because Potion takes its colour as a uint32_t template argument and makes the
// Color itself.
constexpr uint32_t kBlue = 0x2F74E0;
constexpr uint32_t kGreen = 0x3DB04A;
constexpr uint32_t kRed = 0xDB2B32;
constexpr uint32_t kYellow = 0xF2C822;

// clang-format off
constexpr Design kPotions[] = {
    {"Small Defense Potion", Potion<kBlue, 1>}, {"Defense Potion", Potion<kBlue, 2>}, {"Great Defense Potion", Potion<kBlue, 3>},
    {"Small Vitality Potion", Potion<kGreen, 1>}, {"Vitality Potion", Potion<kGreen, 2>}, {"Great Vitality Potion", Potion<kGreen, 3>},
    {"Small Strength Potion", Potion<kRed, 1>}, {"Strength Potion", Potion<kRed, 2>}, {"Great Strength Potion", Potion<kRed, 3>},
    {"Small Agility Potion", Potion<kYellow, 1>}, {"Agility Potion", Potion<kYellow, 2>}, {"Great Agility Potion", Potion<kYellow, 3>},
};
// clang-format on

}  // namespace

std::span<const Design> ThingDesigns() { return kThings; }
// Potions run in threes of rising strength within a colour, so the great green one is at 1 * 3 + 2
// = 5.
std::span<const Design> PotionDesigns() { return kPotions; }

}  // namespace lanista::art
