/*
 * Builds plants and stones from lathe profiles whose points are shaken at random. A plant takes
 * one generator from its site and passes it by reference through Lump and Rough, so an added or
 * reordered random call changes everything drawn after it in that plant. Sizes are written for one
 * ordinary height and scaled by the pen. Colliders come from the site instead, which knows nothing
 * of the pen's scale.
 */
#include "art/town/plants.h"

#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/props.h"

namespace lanista::art {
namespace {

constexpr Color kPineGreen = Rgb(0x4F7040);
constexpr Color kLeafGreen = Rgb(0x5F8040);
constexpr Color kBark = Rgb(0x7A573C);

// A lathe whose points are shaken, for things that grew.
void Rough(const Pen& pen, Rng& random, const std::vector<Vec2>& profile, int sides, float shake) {
  std::vector<std::vector<Vec3>> rings;
  float twist = random.Range(0, 360);
  for (Vec2 point : profile) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // With x = 1 and a factor of 1.2 the point moves out to 1.2 and up by 0.1. With x = 0 it
      // cannot move, so all points of that ring meet on the axis and the tip stays closed.
      const float reach = point.x * random.Range(1 - shake, 1 + shake);
      ring.push_back(Yaw(twist + 360.0F * float(i) / float(sides)) *
                     Vec3(0, point.y + (reach - point.x) * 0.5F, reach));
    }
    // Turns each ring two ninths of a side further than the one below, so the edges spiral instead
    // of running straight up.
    twist += 80.0F / float(sides);
  }
  pen.Grain(0.09F).Loft(rings);
}

}  // namespace

void Lump(const Pen& pen, Rng& random, Vec3 radii) {
  const Pen unit = pen.Scaled(radii);
  // The length of the first column is the pen's scale along X without its rotation, so the detail
  // follows the final size. A Bush of size 1 has lumps of 0.6 and 0.4: the first also gets a far
  // version, the second does not. At size 0.7 they are 0.42 and 0.28, and the smaller takes the
  // plain five-sided shape.
  const float size = Length(Vec3(unit.Transform()[0]));
  if (size < 0.3F) return Rough(unit, random, {{0, -0.8F}, {1, 0}, {0, 0.9F}}, 5, 0.2F);
  Rough(unit.Only(Detail::kUpToMiddle), random,
        {{0, -0.85F}, {0.85F, -0.5F}, {1, 0.1F}, {0.62F, 0.72F}, {0, 1}}, 7, 0.14F);
  if (size > 0.55F) Rough(unit.Only(Detail::kFarOnly), random, {{1, -0.5F}, {0.8F, 0.5F}, {0, 1}}, 5, 0.1F);
}

void Cypress(const Site& site, float height) {
  Rng random = site.Dice();
  const Pen pen = site.Draw(Mix(kCypress, kPineGreen, random.Range(0.1F, 0.6F))).Scaled(height / 7);
  pen.Colored(kBark).Cone(0.17F, 0.12F, 0.9F, 5);
  Rough(pen.Only(Detail::kUpToMiddle), random,
        {{0.2F, 0.6F}, {0.72F, 1.3F}, {0.88F, 2.4F}, {0.7F, 3.7F}, {0.52F, 4.9F}, {0.26F, 6.1F}, {0, 7}}, 7,
        0.14F);
  Rough(pen.Only(Detail::kFarOnly), random, {{0.3F, 0.2F}, {0.95F, 2.2F}, {0, 7}}, 5, 0.05F);
  site.Solid(Vec3(1, 2, 1) * (height / 7));
}

void UmbrellaPine(const Site& site, float height) {
  Rng random = site.Dice();
  const Pen pen = site.Draw(kBark).Turned(random.Range(0, 360)).Scaled(height / 10);
  const Vec3 knee{0.3F, 3.2F, 0};
  const Vec3 fork{random.Range(0, 0.7F), 6.2F, 0.2F};
  // Ends slightly above the knee, so the two lengths of trunk overlap at the bend.
  pen.Rod({0, -0.1F, 0}, knee + kUp * 0.06F, 0.38F, 0.27F, 6);
  pen.Rod(knee, fork, 0.27F, 0.22F, 6);
  // Branches and leaves are placed from the fork, so they follow it wherever chance puts it.
  const Pen crown = pen.At(fork);
  crown.Around(4, [&](const Pen& side, int) {
    const Vec3 end{random.Range(-0.4F, 0.4F), random.Range(1.8F, 2.4F), random.Range(1.9F, 2.4F)};
    side.Only(Detail::kUpToMiddle).Rod({0, -0.3F, 0}, end, 0.16F, 0.08F, 4);
    Lump(side.At(end + kUp * 0.2F).Colored(kPineGreen.Shaded(random.Range(0.85F, 1.1F))), random,
         {2.1F, 0.95F, 2});
  });
  crown.Rod(Vec3(0), {0, 2.6F, 0}, 0.2F, 0.14F, 4);
  Lump(crown.At({0, 2.9F, 0}).Colored(kPineGreen.Shaded(1.15F)), random, {2.5F, 1.1F, 2.5F});
  site.Solid({0.6F, 3, 0.6F});
}

void OliveTree(const Site& site, float height) {
  Rng random = site.Dice();
  const Pen pen = site.Draw(kBark).Turned(random.Range(0, 360)).Scaled(height / 4);
  Rough(pen.Only(Detail::kAlways), random, {{0.34F, 0}, {0.2F, 0.5F}, {0.22F, 1.5F}}, 5, 0.25F);
  pen.Around(3, [&](const Pen& side, int) {
    const Vec3 end{0, random.Range(2.3F, 2.8F), 0.95F};
    side.Only(Detail::kUpToMiddle).Rod({0, 1.25F, 0}, end, 0.15F, 0.07F, 4);
    Lump(side.At(end).Colored(kOlive.Shaded(random.Range(0.9F, 1.1F))), random, {1.05F, 0.75F, 1});
  });
  // The tip lies at 3.2 + 0.8 = 4, which is what the pen's height / 4 is measured against.
  Lump(pen.At({0, 3.2F, 0}).Colored(kOlive.Shaded(1.15F)), random, {1.1F, 0.8F, 1.1F});
  site.Solid({0.5F, 2, 0.5F});
}

void Bush(const Site& site, float size, Color flowers) {
  Rng random = site.Dice();
  const Pen pen =
      site.Draw(Mix(kLeafGreen, kOlive, random.Value())).Turned(random.Range(0, 360)).Scaled(size);
  Lump(pen.At({0, 0.36F, 0}), random, {0.6F, 0.55F, 0.6F});
  Lump(pen.At({0.45F, 0.22F, 0.2F}).Colored(kLeafGreen), random, {0.4F, 0.36F, 0.4F});
  if (flowers.a == 0) return;
  pen.At({0, 0.36F, 0}).Colored(flowers).Only(Detail::kUpToMiddle).Around(9, [&](const Pen& side, int) {
    // Tilting comes before the offset, so the 0.52 runs along the tilted axis and spreads the
    // flowers over the upper part of the main lump.
    side.Rotated(random.Range(15, 85), 0, 0).At({0, 0.52F, 0}).Cone(0.1F, 0, 0.1F, 4);
  });
}

void PottedShrub(const Site& site, Color flowers) {
  site.Draw(kClay).Lathe({{0.22F, 0}, {0.36F, 0.46F}, {0.41F, 0.48F}, {0.41F, 0.56F}}, 8);
  // The lowest point of the bush is 0.7 * (0.36 - 0.85 * 0.55), about 0.08 below the rim, so the
  // leaves sink into the pot.
  Bush(site.At({0, 0.56F, 0}), 0.7F, flowers);
  site.Solid({0.7F, 1, 0.7F});
}

void Weeds(const Site& site, Vec2 area, int count) {
  Rng random = site.Dice();
  for (int i = 0; i < count; ++i) {
    // `area` is the full width and depth, hence the halving. Each spot asks for its own pen, so a
    // wide patch can be shared among several cells' meshes.
    const Site spot = site.At({random.Range(-area.x, area.x) / 2, 0, random.Range(-area.y, area.y) / 2});
    const Pen pen = spot.DrawGround(kGrass).Turned(random.Range(0, 360)).Scaled(random.Range(0.7F, 1.3F));
    if (random.Chance(0.3F)) {
      Lump(pen.Colored(kStone), random, {0.13F, 0.09F, 0.1F});
      continue;
    }
    pen.Only(Detail::kNearOnly).Grain(0.15F).Around(5, [&](const Pen& side, int) {
      side.Sheet({{-0.04F, -0.04F, 0.02F}, {0.04F, -0.04F, 0.02F}, {0, random.Range(0.16F, 0.32F), 0.14F}});
    });
  }
}

}  // namespace lanista::art
