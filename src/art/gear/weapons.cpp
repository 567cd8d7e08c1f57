/*
 * Draws swords, daggers, axes, spears and nets out of a few shared parts. The fist is at the
 * origin, a weapon rises along +Y, its cutting edges lie along Z and its thickness along X. The
 * tables combine the parts with sizes and colours, and the functions at the end lend the tables
 * out. Each table starts with kUnarmed, so that a weapon's number is its index. The parts choose
 * their own detail levels, so a table entry seldom has to.
 */
#include "art/gear/gear.h"

namespace lanista::art {
namespace {

using enum Detail;

constexpr Color kRusty = Rgb(0x8A6A55);
constexpr Color kBright = Rgb(0xD9DFE6);
constexpr Color kFlint = Rgb(0x74726E);

// A blade of diamond section. Each station is (height, half width, forward shift); the last is the point.
void Blade(const Pen& pen, const std::vector<Vec3>& stations) {
  // A station becomes four corners: front edge, ridge, back edge, ridge. A half width of 0 folds
  // all four into one, which makes the point. At least two stations are needed to give a solid.
  std::vector<std::vector<Vec3>> rings;
  for (Vec3 s : stations) {
    // The thickness follows the width only up to a cap: a half width of 0.024 gives 0.0096, while
    // 0.034 would give 0.0136 and is held at 0.011.
    const float ridge = std::min(s.y * 0.4F, 0.011F);
    rings.push_back({{0, s.x, s.z + s.y}, {ridge, s.x, s.z}, {0, s.x, s.z - s.y}, {-ridge, s.x, s.z}});
  }
  pen.Only(kUpToMiddle).Loft(rings);
  // From afar only the root and the point are joined, so a curved blade loses its belly but still
  // ends in the right place.
  pen.Only(kFarOnly).Loft({rings.front(), rings.back()});
}

// The guard starts at 0.052 and is 0.028 tall, which brings its top to 0.08, where Straight and
// Curved begin their blades. Move one and the other must follow.
void Hilt(const Pen& pen, Color fittings, Color grip, float guard) {
  const Pen near = pen.Only(kNearOnly);
  near.Colored(grip).At({0, -0.06F, 0}).Cylinder(0.017F, 0.12F, 5);
  near.Colored(fittings).At({0, -0.078F, 0}).Ball({0.024F, 0.026F, 0.031F}, 5);
  pen.Only(kUpToMiddle)
      .Colored(fittings)
      .At({0, 0.052F, 0})
      .Taper({0.034F, guard * 0.7F}, {0.042F, guard}, 0.028F);
}

// Length is counted from the fist, not from the guard. A 0.6 blade of half width 0.034 narrows to
// 0.027 at height 0.27, is full again at 0.48 and ends at 0.6.
void Straight(const Pen& pen, Color metal, float length, float width) {
  Blade(pen.Colored(metal),
        {{0.08F, width, 0}, {length * 0.45F, width * 0.8F, 0}, {length * 0.8F, width, 0}, {length, 0, 0}});
}

// The middle dips back by 0.01 before the blade sweeps forward. At length 0.66 the widest part, at
// height 0.51, is shifted by 0.053 and the point by 0.18.
void Curved(const Pen& pen, Color metal, float length, float width) {
  Blade(pen.Colored(metal), {{0.08F, width * 0.8F, 0},
                             {length * 0.5F, width, -0.01F},
                             {length * 0.78F, width * 1.15F, length * 0.08F},
                             {length, 0, length * 0.27F}});
}

// Longest across X, so that the stone shows on both flats.
void Jewel(const Pen& pen, float y) {
  pen.Colored(kRuby).Only(kNearOnly).At({0, y, 0}).Ball({0.03F, 0.018F, 0.018F}, 4);
}

// The distant haft has three sides instead of six and a larger radius, since a triangle of the
// same radius would look thinner.
void Haft(const Pen& pen, Color wood, float from, float to) {
  pen.Colored(wood).Only(kNearOnly).Rod({0, from, 0}, {0, to, 0}, 0.018F, 0.018F, 6);
  pen.Colored(wood).Only(kFromMiddle).Rod({0, from, 0}, {0, to, 0}, 0.022F, 0.022F, 3);
}

void Collar(const Pen& pen, Color color, float y, float height = 0.06F) {
  pen.Colored(color).Only(kNearOnly).At({0, y, 0}).Cylinder(0.025F, height, 6);
}

// A cheek that thins to a bright edge, reaching towards +Z.
void AxeHead(const Pen& pen, Color metal, float reach, float height, float beard) {
  // Six corners, down the +X cheek and back up the other. Every ring keeps this order, so that
  // lofting joins like with like. The bulge pushes the middle of both cheeks forward and so rounds
  // the cutting edge.
  const auto ring = [](float z, float top, float bottom, float half, float bulge) {
    return std::vector<Vec3>{{half, top, z},     {half, (top + bottom) / 2, z + bulge},  {half, bottom, z},
                             {-half, bottom, z}, {-half, (top + bottom) / 2, z + bulge}, {-half, top, z}};
  };
  // Both lofts share this ring, so the cheek and its bright edge meet without a gap.
  const auto shoulder = ring(reach * 0.8F, height * 0.85F, -beard * 0.85F, 0.009F, 0.025F);
  const auto edge = ring(reach * 0.92F, height, -beard, 0.001F, 0.04F);
  // Starts behind the haft and is wider than its 0.018 radius, so the head wraps round the wood.
  const auto eye = ring(-0.03F, 0.04F, -0.04F, 0.025F, 0);
  pen.Colored(metal).Only(kNearOnly).Loft({eye, ring(reach * 0.4F, 0.035F, -0.035F, 0.016F, 0), shoulder});
  pen.Colored(Mix(metal, kWhite, 0.45F)).Only(kNearOnly).Loft({shoulder, edge});
  // One wedge replaces the head at a distance. It is centred on the haft, so a head with height
  // 0.07 and beard 0.14 becomes 0.21 tall with no overhang below.
  pen.Colored(metal).Only(kFromMiddle).Rotated(90, 0, 0).Taper({0.04F, 0.06F}, {0, height + beard}, reach);
}

// The head packs reach, height above the middle and beard below it. A twin head is the same one
// turned to face -Z.
void Axe(const Pen& pen, Color wood, Color metal, Vec3 head, bool twin = false) {
  Haft(pen, wood, -0.16F, 0.62F);
  Collar(pen, kDarkLeather, -0.08F, 0.17F);
  Collar(pen, metal, 0.43F, 0.03F);
  AxeHead(pen.At({0, 0.54F, 0}), metal, head.x, head.y, head.z);
  if (twin) AxeHead(pen.At({0, 0.54F, 0}).Turned(180), metal, head.x, head.y, head.z);
}

// Here length counts from the haft's end at 0.95, unlike in Straight: 0.32 puts the point at 1.27.
// The metal collar hides the joint.
void Spear(const Pen& pen, Color wood, Color metal, float length, float width) {
  Haft(pen, wood, -0.6F, 0.95F);
  Collar(pen, kDarkLeather, -0.1F, 0.2F);
  Collar(pen, metal, 0.88F, 0.08F);
  Blade(pen.Colored(metal), {{0.95F, 0.016F, 0}, {0.95F + length * 0.3F, width, 0}, {0.95F + length, 0, 0}});
}

// The prongs spread along Z only, so the fork is flat. The middle one ends at 1.33 and the outer
// two at 1.29.
void Trident(const Pen& pen, Color wood, Color metal) {
  Spear(pen, wood, metal, 0.38F, 0.018F);
  for (float side : {-1.F, 1.F}) {
    Tube(pen.Colored(metal).Only(kUpToMiddle),
         {{0, 0.95F, 0}, {0, 0.99F, side * 0.085F}, {0, 1.08F, side * 0.105F}, {0, 1.18F, side * 0.1F}},
         0.018F, 0.01F, 4);
    // Starts 0.01 below the end of the bent bar, so that the two overlap.
    Blade(pen.Colored(metal), {{1.17F, 0.028F, side * 0.1F}, {1.29F, 0, side * 0.1F}});
  }
}

// Gathered in the fist, it hangs below the hand as a cone of crossing cords with weights at the rim.
void Net(const Pen& pen, Color cord, Color weights, int strands) {
  // Turn counts strands and may be a fraction, negative or past the last, as the angle wraps. The
  // radius grows ever more slowly: 0.02 at row 0, 0.105 at row 1 and 0.24 at row 4.
  const auto knot = [&](float turn, int row) {
    const float angle = 2 * kPi * turn / float(strands);
    const float radius = 0.02F + 0.085F * std::pow(float(row), 0.7F);
    return Vec3(std::sin(angle) * radius * 0.8F, -0.05F - 0.15F * float(row),
                std::cos(angle) * radius * 0.55F + 0.015F * float(row));
  };
  for (int i = 0; i < strands; ++i) {
    for (int row = 0; row < 4; ++row) {
      for (float lean : {-0.5F, 0.5F}) {
        // Each row is shifted by half a strand, so both leaning cords end on knots of the next row
        // and the mesh closes all the way round.
        const float turn = float(i) + float(row) / 2;
        const Vec3 from = knot(turn, row);
        const Vec3 to = knot(turn + lean, row + 1);
        // Makes each cord a sliver 0.02 wide at its upper knot and pointed at the lower one.
        const Vec3 half = Normalized(glm::cross(to - from, Flat(to))) * 0.01F;
        pen.Colored(cord).Only(lean > 0 ? kUpToMiddle : kNearOnly).Sheet({from - half, from + half, to});
      }
    }
    // Four rows of half steps add up to whole strands, so the cords end exactly at these knots. An
    // odd number of rows would leave the weights between them.
    pen.Colored(weights)
        .Only(kNearOnly)
        .At(knot(float(i), 4))
        .Lathe({{0, -0.04F}, {0.026F, -0.01F}, {0, 0.02F}}, 4);
  }
  pen.Colored(cord).Only(kFarOnly).Sheet({{0, 0, 0}, {0.18F, -0.6F, 0}, {-0.18F, -0.6F, 0}});
  pen.Colored(cord).Only(kNearOnly).Rod({0, -0.07F, 0}, {0, 0.08F, 0}, 0.024F, 0.03F, 5);
}

using P = const Pen&;
constexpr Design kUnarmed{"Unarmed", [](P) {}};

// clang-format off
constexpr Design kSwords[] = {
    kUnarmed,
    {"Wooden Sword", [](P p) { Hilt(p, kTimber, kRag, 0.11F); Straight(p, kPaleWood, 0.58F, 0.034F); }},
    {"Rusty Gladius", [](P p) { Hilt(p, kTimber, kDarkLeather, 0.09F); Straight(p, kRusty, 0.6F, 0.034F); }},
    {"Iron Gladius", [](P p) { Hilt(p, kIron, kLeather, 0.11F); Straight(p, kSteel, 0.65F, 0.038F); }},
    {"Thracian Sica", [](P p) { Hilt(p, kBronze, kDarkLeather, 0.1F); Curved(p, kSteel, 0.66F, 0.038F); }},
    {"Steel Spatha", [](P p) { Hilt(p, kBrass, kWallRed, 0.16F); Straight(p, kBright, 0.8F, 0.035F); }},
    {"Champion's Sword", [](P p) {
       Hilt(p, kGold, kPurple, 0.19F); Straight(p, kBright, 0.8F, 0.048F); Jewel(p, 0.068F);
       // A gold inlay on the steel. Stretched in X, its ridge is 0.0165 against the steel's 0.011,
       // so it stands proud near the guard and sinks in at about 0.26. Being narrower, it leaves
       // the steel edges bare.
       Blade(p.Colored(kGold).Scaled({1.5F, 1, 1}), {{0.08F, 0.034F, 0}, {0.2F, 0.024F, 0}, {0.45F, 0, 0}}); }},
};

constexpr Design kDaggers[] = {
    kUnarmed,
    {"Bone Knife", [](P p) { Hilt(p, kRag, kRag, 0.05F); Curved(p, kLinen, 0.27F, 0.022F); }},
    {"Rusty Knife", [](P p) { Hilt(p, kTimber, kTimber, 0.06F); Straight(p, kRusty, 0.3F, 0.024F); }},
    {"Iron Pugio", [](P p) { Hilt(p, kIron, kLeather, 0.09F); Straight(p, kSteel, 0.32F, 0.034F); }},
    {"Curved Dagger", [](P p) { Hilt(p, kBronze, kDarkLeather, 0.08F); Curved(p, kSteel, 0.35F, 0.028F); }},
    {"Steel Pugio", [](P p) { Hilt(p, kBrass, kWallRed, 0.12F); Straight(p, kBright, 0.38F, 0.034F); }},
    {"Gilded Fang", [](P p) { Hilt(p, kGold, kPurple, 0.13F); Curved(p, kGold.Shaded(1.1F), 0.4F, 0.034F); Jewel(p, 0.068F); }},
};

constexpr Design kAxes[] = {
    kUnarmed,
    {"Stone Axe", [](P p) {
       Haft(p, kPaleWood, -0.14F, 0.58F); Collar(p, kRag, 0.42F, 0.14F);
       p.Colored(kFlint).Grain(0.12F).Only(kAlways).At({0, 0.49F, 0.04F}).Ball({0.04F, 0.065F, 0.13F}, 5); }},
    {"Rusty Hatchet", [](P p) { Axe(p, kPaleWood, kRusty, {0.14F, 0.05F, 0.07F}); }},
    {"Iron Axe", [](P p) { Axe(p, kTimber, kIron, {0.18F, 0.07F, 0.14F}); }},
    {"War Hammer", [](P p) {
       Haft(p, kTimber, -0.16F, 0.62F); Collar(p, kDarkLeather, -0.08F, 0.17F);
       p.Colored(kIron).Only(kAlways).At({0, 0.54F, 0.03F}).Box({0.1F, 0.11F, 0.19F}, 0.018F);
       p.Colored(kSteel).Only(kUpToMiddle).Rod({0, 0.54F, -0.06F}, {0, 0.51F, -0.2F}, 0.045F, 0, 4); }},
    {"Double Axe", [](P p) { Axe(p, kDarkLeather, kSteel, {0.19F, 0.13F, 0.13F}, true); }},
    {"Gilded Labrys", [](P p) {
       // The pen grows in X and Z only, since a scaled Y would also move the stone away from 0.54.
       Axe(p, kWallRed, kGold, {0.23F, 0.17F, 0.17F}, true); Jewel(p.Scaled({1.4F, 1, 1.4F}), 0.54F);
       // The spike's root sits 0.02 below the haft's end at 0.62, so no gap shows.
       Blade(p.Colored(kGold), {{0.6F, 0.026F, 0}, {0.78F, 0, 0}}); }},
};

constexpr Design kSpears[] = {
    kUnarmed,
    {"Sharpened Pole", [](P p) { Spear(p, kPaleWood, kTimber, 0.2F, 0.024F); }},
    {"Hunting Spear", [](P p) { Spear(p, kPaleWood, kRusty, 0.24F, 0.045F); }},
    {"Iron Hasta", [](P p) { Spear(p, kTimber, kSteel, 0.32F, 0.05F); }},
    {"Iron Trident", [](P p) { Trident(p, kTimber, kSteel); }},
    {"Winged Spear", [](P p) {
       Spear(p, kWallRed, kBright, 0.4F, 0.06F);
       p.Colored(kBrass).Only(kUpToMiddle).At({0, 0.9F, 0}).Taper({0.04F, 0.05F}, {0.01F, 0.22F}, 0.06F); }},
    {"Neptune's Trident", [](P p) { Trident(p.Scaled({1.2F, 1, 1.25F}), kSea, kGold); Jewel(p.Scaled({1.3F, 1, 1.3F}), 0.96F); }},
};

constexpr Design kNets[] = {
    kUnarmed,
    {"Fishing Net", [](P p) { Net(p, kRag, kFlint, 6); }},
    {"Weighted Net", [](P p) { Net(p, kLeather, kSteel, 7); }},
    {"Gilded Net", [](P p) { Net(p, kPlume, kGold, 8); }},
};
// clang-format on

}  // namespace

std::span<const Design> SwordDesigns() { return kSwords; }
std::span<const Design> DaggerDesigns() { return kDaggers; }
std::span<const Design> AxeDesigns() { return kAxes; }
std::span<const Design> SpearDesigns() { return kSpears; }
std::span<const Design> NetDesigns() { return kNets; }

}  // namespace lanista::art
