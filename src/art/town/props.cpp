/*
 * Builds street furniture from small solids that overlap a little at their joints, or stand
 * slightly proud of the surface they decorate. The functions with a pen are the parts; those with
 * a site put parts together and add a single collision box, except WallTorch, which adds none.
 * Torches and the brazier also place a fire, whose position has to be kept in step with the basket
 * or bowl drawn for it. Only Stores draws on the site's generator.
 */
#include "art/town/props.h"

#include "art/town/fittings.h"
#include "art/town/masonry.h"

namespace lanista::art {
namespace {

constexpr Color kDarkIron = kIron.Shaded(0.55F);

// The pen is at the level of the fire, with the bowl hanging 0.22 below. The profile climbs to the
// rim and turns back inside to y = 0. Both torches put their flame 0.02 above this point.
void Cresset(const Pen& pen) {
  pen.Colored(kDarkIron).Lathe({{0.04F, -0.22F}, {0.13F, -0.06F}, {0.15F, 0.03F}, {0.1F, 0}}, 6);
  pen.Colored(kBronze).At({0, -0.07F, 0}).Cylinder(0.14F, 0.04F, 6);
  Kindling(pen.Only(Detail::kUpToMiddle), 0.11F, 0.2F);
}

}  // namespace

void Kindling(const Pen& pen, float radius, float height) {
  pen.Colored(kTimber.Shaded(0.75F)).Grain(0.35F).Cone(radius, radius * 0.27F, height, 5);
}

void Orator(const Pen& pen) {
  pen.Scaled({1, 1, 0.72F})
      .Lathe({{0.3F, 0.08F}, {0.25F, 0.6F}, {0.26F, 1}, {0.21F, 1.2F}, {0.27F, 1.5F}, {0.08F, 1.62F}}, 9);
  pen.At({0, 1.58F, 0}).Cylinder(0.06F, 0.12F, 6);
  pen.At({0, 1.79F, 0.01F}).Ball({0.115F, 0.14F, 0.125F}, 8);
  pen.At({0, 1.75F, 0.13F}).Taper({0.04F, 0.05F}, {0.02F, 0.01F}, 0.07F);
  pen.Colored(kGold).At({0, 1.83F, 0}).Rotated(-14, 0, 0).Cone(0.125F, 0.14F, 0.04F, 8);
  pen.Mirror([](const Pen& side) { side.At({0.11F, 0, 0.14F}).Block({0.11F, 0.09F, 0.26F}); });
  pen.Rod({0.23F, 1.48F, 0}, {0.42F, 1.5F, 0.24F}, 0.085F, 0.06F);
  // Starts just inside the end of the upper arm, which covers the bend at the elbow.
  pen.Rod({0.42F, 1.49F, 0.23F}, {0.5F, 1.8F, 0.42F}, 0.06F, 0.04F);
  pen.At({0.51F, 1.85F, 0.45F}).Ball({0.05F, 0.08F, 0.035F}, 5);
  pen.Rod({-0.24F, 1.5F, 0}, {-0.33F, 1.15F, 0}, 0.1F, 0.085F);
  pen.Rod({-0.33F, 1.16F, -0.02F}, {-0.27F, 1.12F, 0.32F}, 0.075F, 0.045F);
  // Shaded from the pen's own ink, so the folds follow whatever colour the caller chose.
  const Pen folds = pen.Colored(pen.Ink().Shaded(0.9F));
  folds.At({-0.3F, 0.5F, 0.12F}).Scaled({0.5F, 1, 1}).Lathe({{0, 0}, {0.17F, 0.2F}, {0.11F, 0.68F}}, 5);
  for (float drop : {0.0F, 0.22F, 0.46F}) {
    folds.Rod({-0.2F, 1.53F - drop, 0.14F}, {0.22F, 1.05F - drop, 0.13F}, 0.05F, 0.06F, 4);
  }
}

void Amphora(const Pen& pen, Color color) {
  const Pen clay = pen.Colored(color);
  clay.Lathe({{0.1F, 0},
              {0.07F, 0.06F},
              {0.21F, 0.38F},
              {0.235F, 0.62F},
              {0.08F, 0.78F},
              {0.07F, 0.94F},
              {0.11F, 1}},
             8);
  const Pen near = clay.Only(Detail::kNearOnly);
  // The clay's radius is about 0.223 at y = 0.5 and 0.230 at 0.57, so this band stands some 6 mm
  // proud along its whole height. Change it together with the profile.
  near.Colored(color.Shaded(0.45F)).At({0, 0.5F, 0}).Cone(0.228F, 0.236F, 0.07F, 8);
  near.Mirror([](const Pen& side) {
    side.Rod({0.06F, 0.9F, 0}, {0.19F, 0.89F, 0}, 0.022F, 0.022F, 3);
    side.Rod({0.18F, 0.9F, 0}, {0.18F, 0.66F, 0}, 0.022F, 0.022F, 3);
  });
}

void Jug(const Pen& pen, Color color) {
  pen.Colored(color).Lathe({{0.055F, 0}, {0.11F, 0.13F}, {0.04F, 0.24F}, {0.06F, 0.3F}}, 6);
  pen.Colored(color).Rod({0.04F, 0.28F, 0}, {0.11F, 0.15F, 0}, 0.015F, 0.015F, 3);
}

void Crate(const Pen& pen, float size) {
  const Pen unit = pen.Scaled(size).Colored(kPlank);
  unit.Block({0.94F, 0.98F, 0.94F});
  const Pen frame = unit.Colored(kTimber).Only(Detail::kUpToMiddle);
  frame.Around(4, [](const Pen& side, int) {
    const auto slat = [&](Vec2 from, Vec2 to, Vec2 width, float z) {
      side.Face({{from, z}, {to, z}, {to + width, z}, {from + width, z}});
    };
    side.Only(Detail::kNearOnly).At({0.44F, 0, 0.44F}).Block({0.12F, 1, 0.12F});
    // The box's faces are at 0.47, the diagonal at 0.48 and these rails at 0.49. Each layer has
    // its own depth, so none of them share a plane.
    for (float y : {0.0F, 0.86F}) slat({-0.47F, y}, {0.47F, y}, {0, 0.12F}, 0.49F);
    slat({-0.47F, 0.04F}, {0.47F, 0.8F}, {0, 0.14F}, 0.48F);
  });
}

void Barrel(const Pen& pen, Color contents) {
  pen.Colored(kPlank).Grain(0.1F).Lathe({{0.29F, 0}, {0.36F, 0.3F}, {0.36F, 0.6F}, {0.29F, 0.9F}}, 10);
  const Pen near = pen.Only(Detail::kNearOnly);
  // Follows the swell of the staves, whose radius grows from 0.327 to 0.341 over the hoop's
  // height, and stays about 1 cm outside them. The upper hoop has the same radii in reverse.
  near.Colored(kDarkIron).At({0, 0.16F, 0}).Cone(0.337F, 0.351F, 0.06F, 10);
  near.Colored(kDarkIron).At({0, 0.68F, 0}).Cone(0.351F, 0.337F, 0.06F, 10);
  // Alpha is the flag here: a contents colour with alpha 0 gives a timber lid.
  pen.Colored(contents.a ? contents : kTimber).At({0, 0.89F, 0}).Cylinder(0.25F, 0.015F, 10);
}

void Sack(const Pen& pen, Color color) {
  pen.Colored(color)
      .Grain(0.07F)
      .Scaled({1, 1, 0.85F})
      .Lathe({{0.2F, 0}, {0.29F, 0.15F}, {0.25F, 0.46F}, {0.06F, 0.6F}, {0.13F, 0.7F}}, 7);
}

void Basket(const Pen& pen, Color produce) {
  pen.Colored(kStraw.Shaded(0.8F)).Grain(0.1F).Lathe({{0.17F, 0}, {0.26F, 0.17F}, {0.23F, 0.17F}}, 8);
  const Pen heap = pen.Colored(produce).At({0, 0.17F, 0}).Grain(0.1F);
  heap.Cone(0.22F, 0.06F, 0.1F, 6);
  heap.Only(Detail::kNearOnly).At({0, 0.12F, 0}).Ball(Vec3(0.07F), 5);
  heap.Only(Detail::kNearOnly).Around(5, [](const Pen& side, int) {
    side.At({0, 0.05F, 0.14F}).Ball(Vec3(0.07F), 5);
  });
}

void Wheel(const Pen& pen, float radius) {
  // The quarter turn lays the pen's Y along X, so from here on cylinders grow along the axle and
  // Around runs along the rim.
  const Pen flat = pen.Rotated(0, 0, 90).Scaled(radius).Colored(kTimber);
  flat.At({0, -0.16F, 0}).Cylinder(0.18F, 0.32F, 6);
  flat.Only(Detail::kFromMiddle).At({0, -0.06F, 0}).Cylinder(1, 0.12F, 12);
  flat.Only(Detail::kNearOnly).Around(10, [](const Pen& side, int) {
    // Ten straight pieces form the rim. Their outer faces are at 0.89 + 0.08 = 0.97, where a
    // ten-sided ring has sides of 2 * 0.97 * tan(18 degrees) = 0.63, so neighbours just meet.
    side.At({0, 0, 0.89F}).Box({0.63F, 0.14F, 0.16F});
    side.Colored(kPlank).Rod(Vec3(0), {0, 0, 0.85F}, 0.05F, 0.04F, 3);
  });
}

void Stores(const Site& site) {
  Rng random = site.Dice();
  for (float x : {-0.68F, 0.0F, 0.68F}) {
    const Pen back = site.Draw().At({x, 0, -0.22F}).Turned(random.Range(-12, 12));
    // One number decides what stands at the back: below 0.2 two stacked crates, below 0.45 one
    // crate, below 0.7 a barrel, and otherwise an amphora. A value of 0.1 passes both crate tests,
    // which is how the stack comes about.
    const float kind = random.Value();
    if (kind < 0.45F) Crate(back, 0.64F);
    if (kind < 0.2F) Crate(back.At({0, 0.63F, 0}).Turned(25), 0.48F);
    if (kind >= 0.45F) kind < 0.7F ? Barrel(back.Scaled(0.92F)) : Amphora(back.Scaled(1.2F));
    if (random.Chance(0.35F)) continue;
    const Pen front = site.Draw().At({x + random.Range(-0.1F, 0.1F), 0, 0.38F}).Turned(random.Range(0, 180));
    random.Chance(0.5F) ? Sack(front.Scaled(0.9F))
                        : Amphora(front.Scaled(0.8F), Mix(kClay, kSand, random.Value()));
  }
  site.Solid({2, 0.9F, 1.1F});
}

void Table(const Site& site, Vec3 size) {
  const Pen pen = site.Draw(kTimber);
  pen.Colored(kPlank).At({0, size.y - 0.04F, 0}).Box({size.x, 0.08F, size.z}, 0.02F);
  pen.At({0, size.y - 0.14F, 0}).Box({size.x - 0.2F, 0.12F, size.z - 0.2F});
  // Mirror only gives the left and right pair, so the loop adds front and back. The legs end at
  // size.y - 0.08, the underside of the board.
  for (float z : {-1.0F, 1.0F}) {
    pen.Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
      side.At({size.x / 2 - 0.13F, 0, z * (size.z / 2 - 0.13F)})
          .Taper(Vec2(0.07F), Vec2(0.11F), size.y - 0.08F);
    });
  }
  site.Solid(size);
}

void Bench(const Site& site, float length, Color color) {
  const Pen pen = site.Draw(color);
  pen.At({0, 0.41F, 0}).Box({length, 0.09F, 0.42F}, 0.02F);
  pen.Colored(color.Shaded(0.8F)).Mirror([&](const Pen& side) {
    side.At({length / 2 - 0.25F, 0, 0}).Taper({0.14F, 0.4F}, {0.1F, 0.3F}, 0.37F);
  });
  site.Solid({length, 0.45F, 0.42F});
}

void HandCart(const Site& site) {
  const Pen pen = site.Draw(kPlank);
  // The tilt lowers the +Z end until the shafts come down to the ground: at z = 2.1 their middle
  // is at 0.56 - 0.07 * cos(13) - 2.1 * sin(13), or about 0.02. The wheels hang from the untilted
  // pen, with the axle as high as their radius, so they touch the ground too.
  const Pen bed = pen.At({0, 0.56F, 0}).Rotated(13, 0, 0);
  bed.Box({1.1F, 0.08F, 1.7F});
  bed.At({0, 0.2F, -0.82F}).Box({1.1F, 0.3F, 0.05F});
  bed.Mirror([](const Pen& side) {
    for (float y : {0.13F, 0.3F}) side.At({0.54F, y, 0}).Box({0.05F, 0.13F, 1.7F});
    side.Colored(kTimber).Beam({0.42F, -0.07F, -0.8F}, {0.36F, -0.07F, 2.1F}, {0.07F, 0.07F});
  });
  pen.Mirror([](const Pen& side) { Wheel(side.At({0.66F, 0.48F, 0}), 0.48F); });
  Sack(bed.At({0.2F, 0.03F, 0.4F}));
  Barrel(bed.At({-0.12F, 0.03F, -0.3F}).Scaled(0.8F));
  site.At({0, 0, 0.3F}).Solid({1.5F, 1, 2.4F});
}

void Fence(const Site& site, Vec3 from, Vec3 to) {
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  // Rounds down, so spans are 2 m or a little longer: 7 m gives 3 spans of 2.33 m. The minimum of
  // 1 keeps a fence under 2 m from dividing by zero.
  const int spans = std::max(1, int(length / 2));
  const float span = length / float(spans);
  for (int i = 0; i <= spans; ++i) {
    const Pen pen = middle.At({span * float(i) - length / 2, 0, 0}).Draw(kTimber).Only(Detail::kUpToMiddle);
    pen.Cone(0.09F, 0.07F, 1.2F, 5);
    // There is one post more than there are spans, and the last has no rail to carry onward.
    if (i == spans) continue;
    pen.Colored(kPlank).Beam({0, 0.5F, 0}, {span, 0.46F, 0}, {0.05F, 0.11F});
    pen.Colored(kPlank).Only(Detail::kAlways).Beam({0, 0.95F, 0}, {span, 1, 0}, {0.05F, 0.11F});
  }
  middle.Solid({length, 1.2F, 0.2F});
}

void Statue(const Site& site, float scale, Color color) {
  const Pen pen = site.Draw(kTravertine).Scaled(scale);
  pen.Block({1.2F, 0.25F, 1.2F}, 0.04F);
  pen.Block({0.92F, 1.1F, 0.92F});
  pen.At({0, 1.1F, 0}).Taper(Vec2(0.92F), Vec2(1.15F), 0.16F);
  Inscription(pen.At({0, 0.72F, 0.46F}).Colored(kWallRed), "SPQR", 0.17F);
  // The feet go on top of the plinth, at 1.1 + 0.16 = 1.26. The limit is lower than the site's
  // usual one, so that smaller parts of the figure stay in view from afar.
  Orator(pen.At({0, 1.26F, 0}).Scaled(1.12F).Colored(color).DropsBelow(0.36F));
  site.Solid(Vec3(1.1F, 3, 1.1F) * scale);
}

void Standard(const Site& site, Color color) {
  const Pen pen = site.Draw(kTimber);
  pen.Colored(kStone).Taper(Vec2(0.5F), Vec2(0.3F), 0.35F);
  pen.Only(Detail::kAlways).Cylinder(0.06F, 4.6F, 4);
  pen.Colored(kGold).At({0, 4.6F, 0}).Lathe({{0.03F, 0}, {0.11F, 0.12F}, {0, 0.45F}}, 4);
  Banner(pen.At({0, 4.4F, 0}), {0.95F, 2}, color);
  site.Solid({0.3F, 3, 0.3F});
}

void Torch(const Site& site) {
  const Pen pen = site.Draw(kTimber);
  pen.Colored(kStone).Taper(Vec2(0.36F), Vec2(0.22F), 0.3F);
  pen.Only(Detail::kUpToMiddle).Cone(0.06F, 0.04F, 2.2F, 5);
  // The basket's foot is at 2.35 - 0.22 = 2.13, so the top of the 2.2 pole runs up into it.
  Cresset(pen.At({0, 2.35F, 0}));
  site.Solid({0.2F, 2.2F, 0.2F});
  site.At({0, 2.37F, 0}).Fire(1.1F, 11);
}

void WallTorch(const Site& site) {
  const Pen pen = site.Draw(kDarkIron);
  pen.Box({0.12F, 0.3F, 0.06F});
  pen.Beam({0, 0.08F, 0}, {0, 0.08F, 0.26F}, {0.04F, 0.04F});
  pen.Colored(kTimber).Rod({0, -0.25F, 0.12F}, {0, 0.25F, 0.32F}, 0.025F, 0.04F, 5);
  Cresset(pen.At({0, 0.42F, 0.34F}));
  site.At({0, 0.44F, 0.34F}).Fire(1, 10);
}

void Brazier(const Site& site) {
  const Pen pen = site.Draw(kBronze);
  pen.At({0, 0.82F, 0}).Lathe({{0.12F, 0}, {0.38F, 0.14F}, {0.46F, 0.32F}, {0.38F, 0.28F}}, 8);
  // Sits level with the inner lip, at 0.82 + 0.28 = 1.1, and is slightly narrower than the lip's
  // 0.38.
  Kindling(pen.At({0, 1.1F, 0}), 0.36F, 0.1F);
  pen.Only(Detail::kUpToMiddle).Around(3, [](const Pen& side, int) {
    side.Rod({0, 0, 0.38F}, {0, 0.5F, 0.17F}, 0.045F, 0.035F, 4);
    side.Rod({0, 0.48F, 0.17F}, {0, 0.95F, 0.32F}, 0.035F, 0.045F, 4);
  });
  site.Solid({0.7F, 1.1F, 0.7F});
  site.At({0, 1.16F, 0}).Fire(2, 13);
}

}  // namespace lanista::art
