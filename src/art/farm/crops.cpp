/*
 * Builds crops, hay and small garden pieces from simple solids drawn on a pen, keeping no state
 * between calls. The planted areas put down soil first, then step through rows and plants, taking
 * their variation from the caller's Rng, so the order of the draws is part of how a field looks.
 * Cabbages and vines share one helper for the ridge they stand on. Fine parts such as ears, heads
 * and grapes are limited to the nearer detail levels.
 */
#include "art/farm/farmland.h"
#include "art/kit/faces.h"
#include "art/kit/palette.h"

namespace lanista::art {
namespace {

constexpr Color kSoil = Rgb(0x7A5636);
constexpr Color kLeaf = Rgb(0x5F8A3C);

// The crest keeps 0.45 of the foot's width, so 0.8 narrows to 0.36. The height of 0.1 matters to
// the cabbages, which are set at 0.08 to sink slightly into the ridge.
void DrawFurrow(const Pen& pen, float length, float width) {
  pen.Colored(kSoil).Taper({length, width}, {length - 0.3F, width * 0.45F}, 0.1F);
}

}  // namespace

void DrawWheatField(const Pen& pen, Vec2 size, Rng& random) {
  pen.Colored(kSoil).Block({size.x + 0.4F, 0.03F, size.y + 0.4F});
  // Rows start half a step inside the edge, so a depth that is a multiple of 0.9 comes out even:
  // 3.6 gives -1.35, -0.45, 0.45 and 1.35. Other depths leave an uneven margin at +Z.
  for (float z = 0.45F - size.y / 2; z < size.y / 2; z += 0.9F) {
    const Pen row = pen.At({0, 0, z});
    // Stalks, darker and greener toward the soil, under a crown of ears that is rounded rather than flat.
    const Color straw = kStraw.Shaded(random.Range(0.85F, 0.95F));
    row.Colored(Mix(straw, kLeaf, 0.35F).Shaded(0.8F))
        .Taper({size.x - 0.3F, 0.5F}, {size.x - 0.2F, 0.6F}, 0.32F);
    // Starts from the outline the stalks end with, 0.6 wide at a height of 0.32, so the two solids
    // meet without a step.
    row.At({0, 0.32F, 0}).Colored(straw).Taper({size.x - 0.2F, 0.6F}, {size.x - 0.1F, 0.3F}, 0.24F);
    for (float x = 0.1F - size.x / 2; x < size.x / 2; x += 0.13F) {
      // About three ears in ten stay in view at middle distance, the rest only close up. They are
      // rooted at 0.2, inside the stalks, which hides their lower ends.
      const Pen ear = row.Only(random.Chance(0.3F) ? Detail::kUpToMiddle : Detail::kNearOnly)
                          .At({x, 0.2F, random.Range(-0.36F, 0.36F)})
                          .Rotated(random.Range(-12, 12), random.Range(0, 180), 8)
                          .Scaled(random.Range(0.8F, 1.15F));
      ear.Colored(kStraw.Shaded(random.Range(0.98F, 1.15F)))
          .Sheet({{0, 0, 0}, {0.055F, 0.62F, 0}, {0, 0.85F, 0}, {-0.055F, 0.62F, 0}});
    }
  }
}

void DrawCabbageBed(const Pen& pen, Vec2 size, Rng& random) {
  pen.Colored(kSoil.Shaded(0.8F)).Block({size.x + 0.3F, 0.025F, size.y + 0.3F});
  for (float z = 0.5F - size.y / 2; z < size.y / 2; z += 1) {
    DrawFurrow(pen.At({0, 0, z}), size.x, 0.8F);
    for (float x = 0.5F - size.x / 2; x < size.x / 2 - 0.2F; x += 0.8F) {
      const Pen head = pen.At({x, 0.08F, z}).Turned(random.Range(0, 90)).Scaled(random.Range(0.8F, 1.15F));
      head.Only(Detail::kUpToMiddle).Colored(kLeaf).Cone(0.12F, 0.3F, 0.13F, 5);
      head.Only(Detail::kNearOnly).Colored(Rgb(0x9DBB62)).At({0, 0.17F, 0}).Ball(Vec3(0.16F), 5);
    }
  }
}

void DrawVineRow(const Pen& pen, float length, Rng& random) {
  DrawFurrow(pen, length + 0.6F, 1);
  pen.Only(Detail::kUpToMiddle)
      .Colored(kTimber)
      .Rod({-length / 2, 1.5F, 0}, {length / 2, 1.5F, 0}, 0.025F, 0.025F, 3);
  pen.Only(Detail::kFarOnly).Colored(kLeaf).At({0, 0.6F, 0}).Taper({length, 0.7F}, {length, 0.4F}, 1);
  // Both ends are included: a length of 6 gives five vines, from -3 to 3. A length of 5 gives
  // four, the last at 2, half a unit short of the wire's end.
  for (float x = -length / 2; x <= length / 2; x += 1.5F) {
    const Pen vine = pen.Only(Detail::kUpToMiddle).At({x, 0, 0});
    vine.Colored(kTimber).Cone(0.06F, 0.035F, 1.85F, 4);
    for (const float side : {-0.36F, 0.36F}) {
      const Vec3 at{side, random.Range(1.15F, 1.4F), random.Range(-0.08F, 0.08F)};
      vine.At(at)
          .Turned(random.Range(-25, 25))
          .Colored(kLeaf.Shaded(random.Range(0.85F, 1.2F)))
          .Ball({0.55F, 0.4F, 0.36F}, 5);
      // Multiplying by the side puts one bunch 0.25 in front of the vine and the other 0.25 behind
      // it.
      vine.Only(Detail::kNearOnly)
          .At(at + Vec3{0, -0.5F, side * 0.7F})
          .Colored(kPurple)
          .Lathe({{0, 0}, {0.1F, 0.2F}, {0.04F, 0.3F}}, 4);
    }
  }
}

void DrawFlowerBox(const Pen& pen, Color petals, Rng& random) {
  pen.Colored(kRoofTile).Taper({0.6F, 0.32F}, {0.7F, 0.42F}, 0.22F);
  pen.Colored(kLeaf).At({0, 0.24F, 0}).Ball({0.34F, 0.13F, 0.2F}, 6);
  pen.Only(Detail::kUpToMiddle).Scatter(random, 8, {0.55F, 0.28F}, [&](const Pen& spot) {
    spot.Colored(petals).At({0, random.Range(0.26F, 0.38F), 0}).Rotated(14, 0, 0).Cone(0, 0.075F, 0.11F, 5);
  });
}

void DrawScarecrow(const Pen& pen) {
  pen.Colored(kTimber).Cylinder(0.04F, 1.9F, 4);
  pen.Colored(kTimber).Rod({-0.8F, 1.6F, 0}, {0.8F, 1.68F, 0}, 0.03F, 0.03F, 4);
  // The sleeves rise toward +X along with the crossbar, which would otherwise poke through the
  // cloth.
  pen.Colored(kWallRed).Extrude({{-0.3F, 0.85F},
                                 {-0.1F, 0.98F},
                                 {0.05F, 0.8F},
                                 {0.3F, 0.92F},
                                 {0.22F, 1.45F},
                                 {0.6F, 1.42F},
                                 {0.58F, 1.73F},
                                 {-0.58F, 1.67F},
                                 {-0.6F, 1.38F},
                                 {-0.22F, 1.45F}},
                                0.14F);
  pen.Colored(kSand).At({0, 1.88F, 0}).Ball(Vec3(0.16F), 6);
  pen.Colored(kStraw).Rotated(0, 0, 2).Lathe({{0.36F, 1.95F}, {0.15F, 2.03F}, {0.05F, 2.2F}}, 7);
}

void DrawHaystack(const Pen& pen) {
  // Two points share the height 1.35, which makes a ledge where the upper hay overhangs the lower.
  pen.Colored(kStraw).Grain(0.09F).Lathe(
      {{1.05F, 0}, {1.25F, 0.7F}, {1.05F, 1.35F}, {1.15F, 1.35F}, {0.55F, 2.2F}, {0.06F, 2.55F}}, 9);
  pen.Colored(kTimber).At({0, 2.4F, 0}).Cylinder(0.04F, 0.7F, 4);
}

void DrawHayBale(const Pen& pen) {
  const Pen straw = pen.Colored(kStraw).Grain(0.14F);
  straw.Block(kBaleSize, 0.07F);
  // The cut ends are rougher and darker than the pressed sides, which is what tells a bale from a box.
  straw.Only(Detail::kUpToMiddle).Colored(kStraw.Shaded(0.78F)).Mirror([](const Pen& side) {
    side.At({kBaleSize.x / 2, 0.05F, 0}).Block({0.02F, kBaleSize.y - 0.1F, kBaleSize.z - 0.1F}, 0.008F);
  });
  // The seams between the pressed flakes.
  straw.Only(Detail::kNearOnly).Colored(kStraw.Shaded(0.84F)).Around(2, [](const Pen& side, int) {
    for (float x : {-0.42F, -0.1F, 0.14F, 0.44F})
      Upright(side.At({x, 0.05F, kBaleSize.z / 2 + 0.003F}), {0.018F, kBaleSize.y - 0.1F});
  });
  // The straps stand 0.008 off the long sides and the seams 0.003, so a strap covers any seam it
  // crosses.
  pen.Only(Detail::kNearOnly).Colored(kLeather).Mirror([](const Pen& side) {
    side.At({0.28F, 0, 0}).Block({0.035F, kBaleSize.y + 0.008F, kBaleSize.z + 0.016F});
  });
}

}  // namespace lanista::art
