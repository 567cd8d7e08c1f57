/*
 * Holds the table of chest designs and the layers they are made from. An entry's function wraps
 * the given limbs and body in a temporary Armourer and chains calls on it; each call draws at once
 * and returns the same object, so a design is simply the sum of its layers. What keeps the layers
 * apart is their distance from the skin, not the order of the calls. Most layers follow the trunk,
 * while shoulders follow the arms and strips hang on a separate skirt form.
 */
#include "art/gear/gear.h"

namespace lanista::art {
namespace {

using enum Detail;

// The distance of a shell from the trunk. Bands and patterns add 0.007 to it, which keeps them in
// front of the shell instead of in the same surface.
constexpr float kPuff = 0.02F;

// Dresses one trunk; each call adds a layer.
struct Armourer {
  const Armourer& Strap(Color color, float tilt, float width = 0.05F) const {
    // Both edges tilt alike, so the strap keeps its width. The sign of the tilt also picks the
    // distance from the body: straps at 0.2 and -0.2 lie at 0.015 and 0.019 and can cross without
    // sharing a surface.
    body.trunk.Draw(limbs.trunk.Colored(color), {.from = Edge(1.3F - width).Tilted(tilt),
                                                 .to = Edge(1.3F).Tilted(tilt),
                                                 .puff = tilt > 0 ? 0.015F : 0.019F,
                                                 .detail = kUpToMiddle});
    return *this;
  }

  const Armourer& Shell(Color color, float pleat = 1, float from = 1.03F) const {
    // The neckline is lowest at the front, 1.455, and stays above 1.5 round the back.
    const Edge neck({1.455F, 1.485F, 1.51F, 1.515F, 1.515F, 1.51F, 1.505F});
    body.trunk.Draw(limbs.trunk.Colored(color),
                    {.from = from, .to = neck, .puff = kPuff, .collar = kPuff, .pleat = pleat});
    return *this;
  }

  const Armourer& Band(Color color, float y, float height) const {
    body.trunk.Draw(
        limbs.trunk.Colored(color),
        {.from = y, .to = y + height, .puff = kPuff + 0.007F, .flare = 0.004F, .detail = kUpToMiddle});
    return *this;
  }

  // Close up, six hoops of 0.05 cover 1.03 to 1.33 in alternating shades; from the middle distance
  // on, one plain layer covers the same span. The shell then closes the chest above 1.33, so a
  // design with hoops needs no shell of its own.
  const Armourer& Hoops(Color color) const {
    for (int i = 0; i < 6; ++i) {
      const float y = 1.03F + 0.05F * float(i);
      body.trunk.Draw(limbs.trunk.Colored(color.Shaded(i % 2 ? 0.8F : 1)),
                      {.from = y, .to = y + 0.05F, .puff = kPuff, .flare = 0.009F, .detail = kNearOnly});
    }
    body.trunk.Draw(limbs.trunk.Colored(color),
                    {.from = 1.03F, .to = 1.33F, .puff = kPuff, .detail = kFromMiddle});
    return Shell(color, 1, 1.33F);
  }

  // Rows of small painted shapes, each row set off by half a step.
  const Armourer& Pattern(Color color, Vec2 size) const {
    for (int row = 0; row < 7; ++row) {
      const float y = 1.125F + 0.047F * float(row);
      // The shapes stand 18 degrees apart, and odd rows start at 9. Stopping short of 360 avoids a
      // second shape on top of the one at 0.
      for (float angle = row % 2 ? 9 : 0; angle < 359; angle += 18) {
        // Leaves out shapes within 15 degrees of either flank, at 90 and 270. An even row loses
        // those two angles and keeps 18 shapes; an odd row loses 81, 99, 261 and 279 and keeps 16.
        if (std::abs(std::abs(angle - 180) - 90) < 15) continue;
        // A triangle that points down. `size.x` is half its width in degrees and `size.y` its full
        // height, so {9, 0.056} fills the 18 degree step and overlaps the next row, which is only
        // 0.047 away.
        body.trunk.Paint(
            limbs.trunk.Colored(color.Shaded(row % 2 ? 0.92F : 1.05F)),
            {{angle - size.x, y + size.y / 2}, {angle + size.x, y + size.y / 2}, {angle, y - size.y / 2}},
            kPuff + 0.007F);
      }
    }
    return *this;
  }

  const Armourer& Boss(Color color, float radius, float y = 1.34F) const {
    // The turn tips the lathe's axis from upright to forward. The profile starts 0.012 behind the
    // surface, so the edge of the boss is sunk and shows no gap.
    const Pen pen = limbs.trunk.At(body.trunk.Point(0, y, kPuff)).Rotated(90, 0, 0).Only(kUpToMiddle);
    pen.Colored(color).Lathe(
        {{radius, -0.012F}, {radius * 0.85F, 0.014F}, {radius * 0.4F, 0.014F}, {0, radius * 0.4F + 0.01F}},
        8);
    return *this;
  }

  const Armourer& Muscles(Color color) const {
    // The centres lie closer to the body than the shell does, 0.012 and 0.016 against 0.02, so the
    // shapes are partly buried and show as bulges. They are meant to go over a shell.
    limbs.trunk.Colored(color).Only(kNearOnly).Mirror([&](const Pen& side) {
      body.trunk.On(side, 24, 1.355F, 0.012F).Ball({0.085F, 0.07F, 0.03F}, 6);
      for (float y : {1.15F, 1.225F})
        body.trunk.On(side, 13, y, 0.016F).Taper({0.062F, 0.03F}, {0.066F, 0.014F}, 0.055F);
    });
    return *this;
  }

  const Armourer& Shoulders(Color color, Color rim) const {
    limbs.arm.Colored(color).Mirror([&](const Pen& arm) {
      // Cap and rim meet at 1.41; a change to one height needs the same change to the other.
      body.arm.Draw(arm, {.from = 1.41F, .to = 1.5F, .puff = 0.012F, .flare = 0.006F, .detail = kUpToMiddle});
      body.arm.Draw(arm.Colored(rim), {.from = 1.35F,
                                       .to = 1.41F,
                                       .puff = 0.014F,
                                       .flare = 0.012F,
                                       .pleat = 0.8F,
                                       .detail = kUpToMiddle});
    });
    return *this;
  }

  // The skirt of strips that guards the thighs.
  const Armourer& Strips(Color color, Color tips) const {
    // The skirt is a form of its own, drawn with the skirt's pen and not the trunk's. Its top at
    // 1.03 is where a shell begins by default.
    const Form skirt = body.Skirt(0.7F);
    const Pen pen = limbs.skirt.Colored(color);
    skirt.Draw(pen, {.from = 0.72F, .to = 1.03F, .puff = 0.018F, .pleat = 0.72F, .detail = kUpToMiddle});
    // Fourteen tips, about 25.7 degrees apart and 24 wide, leave a narrow gap between neighbours.
    // The limit of 359 keeps rounding in the summed angle from adding a fifteenth.
    for (float angle = 0; angle < 359; angle += 360.F / 14) {
      skirt.Paint(pen.Colored(tips), {{angle + 1, 0.725F}, {angle + 13, 0.675F}, {angle + 25, 0.725F}},
                  0.02F);
    }
    return *this;
  }

  // References only: the limbs and the body must outlive the Armourer, as they do in the table's
  // functions.
  const Limbs& limbs;
  const Body& body;
};

constexpr Color kFur = Rgb(0x8C7B68);
constexpr Color kBlackIron = Rgb(0x35353D);

using L = const Limbs&;
using B = const Body&;

// clang-format off
constexpr ArmourDesign kChests[] = {
    {"Bare Chest", [](L, B) {}},
    {"Rag Sash", [](L l, B b) { Armourer{l, b}.Strap(kRag, 0.2F, 0.13F); }},
    {"Sackcloth Vest", [](L l, B b) { Armourer{l, b}.Shell(kRag, 0.88F).Band(kStraw, 1.04F, 0.025F); }},
    {"Leather Harness", [](L l, B b) { Armourer{l, b}.Strap(kOxblood, 0.2F).Strap(kDarkLeather, -0.2F).Boss(kSteel, 0.04F, 1.28F); }},
    {"Quilted Vest", [](L l, B b) { Armourer{l, b}.Hoops(kLinen).Band(kLeather, 1.02F, 0.06F); }},
    {"Wolfskin Jerkin", [](L l, B b) {
       Armourer{l, b}.Shell(kFur, 0.85F).Pattern(kFur.Shaded(0.7F), {4, 0.05F}).Shoulders(kFur, kRag).Band(kDarkLeather, 1.02F, 0.07F); }},
    {"Iron Heart Plate", [](L l, B b) {
       // There is no shell here, so the trunk stays bare between the straps.
       Armourer{l, b}.Strap(kDarkLeather, 0.2F).Strap(kDarkLeather, -0.2F).Boss(kSteel, 0.11F, 1.31F).Strips(kOxblood, kOxblood); }},
    {"Leather Cuirass", [](L l, B b) {
       Armourer{l, b}.Shell(kOxblood).Muscles(kOxblood).Boss(kBrass, 0.03F, 1.4F).Shoulders(kDarkLeather, kOxblood).Band(kBrass, 1.02F, 0.05F).Strips(kDarkLeather, kBrass); }},
    {"Studded Leather", [](L l, B b) {
       Armourer{l, b}.Shell(kDarkLeather).Pattern(kSteel, {2.5F, 0.014F}).Shoulders(kIron, kOxblood).Strips(kOxblood, kSteel); }},
    {"Linen Cuirass", [](L l, B b) {
       Armourer{l, b}.Shell(kMarble).Band(kSea, 1.02F, 0.06F).Band(kSea, 1.24F, 0.03F).Boss(kBrass, 0.045F, 1.36F)
           .Shoulders(kMarble, kSea).Strips(kMarble, kSea); }},
    {"Mail Shirt", [](L l, B b) {
       Armourer{l, b}.Shell(kIron).Pattern(kSteel.Shaded(0.85F), {6, 0.018F}).Shoulders(kIron, kIron).Band(kLeather, 1.02F, 0.06F).Strips(kIron, kSteel); }},
    {"Iron Scale Armour", [](L l, B b) {
       Armourer{l, b}.Shell(kBlackIron).Pattern(kSteel, {9, 0.056F}).Shoulders(kSteel, kLeather).Band(kLeather, 1.02F, 0.07F).Strips(kLeather, kSteel); }},
    {"Banded Armour", [](L l, B b) {
       Armourer{l, b}.Hoops(kSteel).Shoulders(kSteel, kSteel.Shaded(0.85F)).Boss(kBrass, 0.025F, 1.39F).Strips(kLeather, kBrass); }},
    {"Bronze Scale Armour", [](L l, B b) {
       Armourer{l, b}.Shell(kDarkLeather).Pattern(kBrass, {9, 0.056F}).Shoulders(kBrass, kWallRed).Band(kWallRed, 1.02F, 0.07F).Strips(kWallRed, kBrass); }},
    {"Bronze Cuirass", [](L l, B b) {
       Armourer{l, b}.Shell(kBrass, 0.85F).Muscles(kBrass.Shaded(1.15F)).Boss(kSea, 0.035F, 1.4F).Shoulders(kDarkLeather, kLinen).Band(kDarkLeather, 1.02F, 0.06F).Strips(kLinen, kBrass); }},
    {"Praetorian Cuirass", [](L l, B b) {
       Armourer{l, b}.Shell(kBlackIron).Muscles(kBlackIron.Shaded(1.25F)).Boss(kGold, 0.05F, 1.38F).Shoulders(kGold, kPurple)
           .Band(kGold, 1.02F, 0.05F).Strips(kPurple, kGold); }},
    {"Champion's Cuirass", [](L l, B b) {
       // The second boss sits at 1.055, the middle of the band that runs from 1.02 to 1.09, like a
       // buckle.
       Armourer{l, b}.Shell(kGold, 0.85F).Muscles(kGold.Shaded(1.1F)).Boss(kRuby, 0.04F, 1.39F).Shoulders(kGold, kPlume).Band(kPlume, 1.02F, 0.07F)
           .Boss(kGold, 0.05F, 1.055F).Strips(kPlume, kGold); }},
};
// clang-format on

}  // namespace

std::span<const ArmourDesign> ChestDesigns() { return kChests; }

}  // namespace lanista::art
