/*
 * Assembles household furniture from blocks, rods and outlines, each piece standing on the pen.
 * Parts are sized to overlap or stand slightly proud of one another, which hides gaps and keeps
 * surfaces from coinciding, so a change to one height usually affects its neighbors. The scroll
 * case and the pot shelves share one frame and differ in the callback that draws their wares.
 * Small contents are left out at a distance.
 */
#include "art/furniture/furniture.h"

#include "art/kit/palette.h"
#include "art/town/props.h"

namespace lanista::art {
namespace {

constexpr Color kOak = Rgb(0x9A6C3E);
constexpr Color kWalnut = Rgb(0x553620);

// Draws at the four corners of a rectangle of that half size.
void AtCorners(const Pen& pen, Vec2 half, const std::function<void(const Pen&)>& draw) {
  // Mirroring supplies the two sides in X and the loop the two in Z. The second number of the half
  // size is therefore a distance along Z.
  pen.Mirror([&](const Pen& side) {
    for (const float z : {-half.y, half.y}) draw(side.At({half.x, 0, z}));
  });
}

void DrawScroll(const Pen& pen, float length) {
  pen.Colored(kParchment).Rod({0, 0.05F, -length / 2}, {0, 0.05F, length / 2}, 0.05F, 0.05F, 5);
  // The red core starts in the middle, hidden by the parchment, and comes out only at +Z, by 0.03.
  pen.Only(Detail::kNearOnly)
      .Colored(kWallRed)
      .Rod({0, 0.05F, 0}, {0, 0.05F, length / 2 + 0.03F}, 0.016F, 0.016F, 3);
}

void DrawShelves(const Pen& pen, float width, const std::function<void(const Pen&, Rng&)>& drawWare) {
  const Pen wood = pen.Colored(kWalnut);
  wood.Mirror([&](const Pen& side) { side.At({width / 2, 0, 0}).Block({0.07F, 2, 0.4F}); });
  wood.At({0, 2, 0}).Block({width + 0.2F, 0.08F, 0.48F}, 0.02F);
  wood.Colored(kWalnut.Shaded(0.7F)).At({0, 0, -0.18F}).Block({width, 2, 0.03F});
  // Seeded by the width, so shelves of one width always hold the same arrangement; 1.5 gives the
  // seed 150. The callback draws from this generator too, so a change to the wares also moves
  // their spacing.
  Rng random(uint64_t(width * 100));
  for (const float y : {0.3F, 0.9F, 1.45F}) {
    wood.Colored(kOak).At({0, y, 0}).Box({width, 0.05F, 0.38F});
    // Wares begin 0.25 from one side and stop at least 0.18 short of the other. The smallest step,
    // 0.32, leaves room for a pair of scrolls, 0.21 wide.
    for (float x = 0.25F - width / 2; x < width / 2 - 0.18F; x += random.Range(0.32F, 0.55F)) {
      drawWare(pen.Only(Detail::kNearOnly).At({x, y + 0.025F, 0}), random);
    }
  }
}

}  // namespace

void DrawCouch(const Pen& pen, Color cover) {
  AtCorners(pen.Colored(kBronze), {0.62F, 1.02F}, [](const Pen& leg) {
    leg.Lathe({{0.08F, 0}, {0.035F, 0.1F}, {0.08F, 0.2F}, {0.04F, 0.3F}}, 6);
  });
  pen.Colored(kWalnut).At({0, 0.28F, 0}).Block({1.44F, 0.13F, 2.24F}, 0.02F);
  pen.Colored(kLinen).At({0, 0.4F, 0}).Block({1.32F, 0.2F, 2.1F}, 0.06F);
  // Wider than the frame and 0.03 higher than the mattress, so it drapes over both. The gold bands
  // are slightly larger again and show as stripes around it.
  pen.Colored(cover).At({0, 0.33F, 0.32F}).Block({1.48F, 0.3F, 1.42F}, 0.05F);
  for (const float z : {-0.3F, 0.85F})
    pen.Colored(kGold).At({0, 0.325F, z}).Block({1.495F, 0.315F, 0.1F}, 0.03F);
  pen.Colored(kWalnut)
      .At({0, 0.4F, -1.09F})
      .Extrude(
          {{-0.72F, 0}, {0.72F, 0}, {0.72F, 0.55F}, {0.4F, 0.6F}, {0, 0.8F}, {-0.4F, 0.6F}, {-0.72F, 0.55F}},
          0.08F);
  pen.Mirror([](const Pen& side) {
    side.Colored(kBronze).At({0.68F, 1, -1.09F}).Ball(Vec3(0.07F), 6);
    side.Colored(kParchment).At({0.31F, 0.68F, -0.82F}).Rotated(18, 0, 0).Box({0.54F, 0.16F, 0.38F}, 0.06F);
  });
}

void DrawCot(const Pen& pen, Color blanket) {
  AtCorners(pen.Colored(kTimber), {0.4F, 1}, [](const Pen& leg) { leg.Block({0.09F, 0.46F, 0.09F}); });
  pen.Colored(kOak).At({0, 0.18F, 0}).Block({0.86F, 0.1F, 2.06F});
  pen.Colored(kStraw).At({0, 0.27F, 0}).Block({0.8F, 0.12F, 1.96F}, 0.04F);
  pen.Colored(blanket).At({0, 0.24F, 0.35F}).Block({0.9F, 0.165F, 1.1F}, 0.03F);
  pen.Colored(kLinen).Rod({-0.3F, 0.42F, -0.85F}, {0.3F, 0.42F, -0.85F}, 0.08F, 0.08F);
}

void DrawChest(const Pen& pen, Color wood, Color bands) {
  // Fills the chest only up to 0.35, while the walls reach 0.55. The hollow above holds the
  // contents seen when the lid is open.
  pen.Colored(kUmber).At({0, 0.05F, 0}).Block({1.1F, 0.3F, 0.6F});
  // Half the chest is a long wall and one end; a half turn adds the opposite pair.
  for (const float yaw : {0.F, 180.F}) {
    const Pen half = pen.Turned(yaw).At({0, 0.05F, 0}).Colored(wood);
    for (const float y : {0.F, 0.25F}) half.At({0, y, 0.32F}).Block({1.2F, 0.25F, 0.06F}, 0.012F);
    half.At({0.57F, 0, 0}).Block({0.06F, 0.5F, 0.6F});
  }
  AtCorners(pen.Colored(bands), {0.56F, 0.31F}, [](const Pen& corner) {
    corner.Block({0.11F, 0.555F, 0.11F});
  });
  const Pen fine = pen.Only(Detail::kNearOnly);
  fine.Colored(bands).Mirror([](const Pen& side) {
    side.At({0.28F, 0.05F, 0.35F}).Block({0.08F, 0.5F, 0.02F});
  });
  fine.Colored(kGold).At({0, 0.42F, 0.36F}).Box({0.15F, 0.18F, 0.03F}, 0.01F);
  fine.Colored(kWallRed).At({-0.22F, 0.35F, 0}).Block({0.5F, 0.1F, 0.45F}, 0.04F);
  fine.Colored(kLeather).At({0.28F, 0.4F, 0}).Ball({0.17F, 0.12F, 0.17F}, 6);
}

void DrawChestLid(const Pen& pen, Color wood, Color bands) {
  const std::vector<Vec2> dome{{-0.35F, 0},    {0.35F, 0},      {0.32F, 0.13F},
                               {0.16F, 0.23F}, {-0.16F, 0.23F}, {-0.32F, 0.13F}};
  // The lid's middle is half the chest's depth in front of the pen, so turning the pen about X
  // swings the lid from its back edge.
  const Pen middle = pen.At({0, 0, kChestSize.z / 2});
  middle.Turned(90).Colored(wood).Extrude(dome, 1.18F);
  for (const float x : {-0.56F, -0.28F, 0.28F, 0.56F}) {
    // Scaling the same outline keeps the bands parallel to the wood, about 0.014 proud at the
    // sides and 0.012 at the top. The small drop keeps the undersides apart.
    middle.At({x, -0.004F, 0}).Turned(90).Scaled({1.04F, 1.07F, 1}).Colored(bands).Extrude(dome, 0.09F);
  }
  middle.Colored(kGold).At({0, 0.01F, 0.365F}).Box({0.06F, 0.16F, 0.04F});
}

void DrawDesk(const Pen& pen) {
  pen.Colored(kMarble).Mirror([](const Pen& side) {
    side.At({0.68F, 0, 0})
        .Turned(90)
        .Extrude({{-0.42F, 0},
                  {0.42F, 0},
                  {0.4F, 0.12F},
                  {0.24F, 0.26F},
                  {0.36F, 0.6F},
                  {0.4F, 0.77F},
                  {-0.4F, 0.77F},
                  {-0.36F, 0.6F},
                  {-0.24F, 0.26F},
                  {-0.4F, 0.12F}},
                 0.16F);
  });
  pen.Colored(kWalnut).At({0, 0.77F, 0}).Block({kDeskSize.x, 0.08F, kDeskSize.z}, 0.02F);
  // The cloth's top is at 0.855, just over the slab's 0.85, and it hangs 0.01 clear at front and
  // back. Things on the desk are raised by the same 0.005 to rest on it.
  pen.Colored(kWallRed).At({0, 0.55F, 0}).Block({0.8F, 0.305F, kDeskSize.z + 0.02F});
  const Pen top = pen.Only(Detail::kUpToMiddle).At({0, kDeskSize.y + 0.005F, 0});
  const Pen ledger = top.At({0, 0, 0.1F}).Turned(7);
  ledger.Colored(kParchment).Block({0.55F, 0.008F, 0.38F});
  ledger.Mirror([](const Pen& side) { DrawScroll(side.At({0.29F, 0, 0}), 0.42F); });
  for (int line = 0; line < 5; ++line) {
    ledger.Colored(kTimber)
        .At({0, 0, 0.06F * float(line - 2)})
        .Block({line % 2 ? 0.3F : 0.38F, 0.012F, 0.012F});
  }
  for (int i = 0; i < 3; ++i) {
    top.Colored(kGold)
        .At({0.58F + 0.09F * float(i), 0, 0.25F - 0.1F * float(i % 2)})
        .Cylinder(0.04F, 0.03F * float(i + 1), 6);
  }
  top.Colored(kLeather)
      .At({0.68F, 0, -0.15F})
      .Lathe({{0.08F, 0}, {0.12F, 0.07F}, {0.035F, 0.18F}, {0.07F, 0.23F}}, 6);
  DrawScroll(top.At({-0.65F, 0, 0.2F}).Turned(-30), 0.4F);
  DrawOilLamp(top.At({-0.65F, 0, -0.25F}));
}

void DrawStool(const Pen& pen) {
  pen.Colored(kOak).At({0, kSeatHeight - 0.06F, 0}).Cylinder(0.22F, 0.06F);
  pen.Colored(kTimber).Around(3, [](const Pen& side, int) {
    // The legs spread from 0.11 under the seat to 0.22 on the floor. Their tops are fixed at 0.4,
    // so a change to the seat height needs a matching one here.
    side.Rod({0, 0, 0.22F}, {0, 0.4F, 0.11F}, 0.028F, 0.035F, 4);
  });
}

void DrawScrollCase(const Pen& pen, float width) {
  DrawShelves(pen, width, [](const Pen& spot, Rng& random) {
    spot.Mirror([](const Pen& side) { DrawScroll(side.At({0.055F, 0, 0}), 0.34F); });
    // The third scroll lies in the groove of the pair: 0.055 across and 0.085 up is about 0.1, two
    // radii, so it touches both.
    if (random.Chance(0.6F)) DrawScroll(spot.At({0, 0.085F, 0.02F}), 0.34F);
  });
}

void DrawPotShelves(const Pen& pen, float width) {
  static constexpr Color kGlazes[] = {kRoofTile, kOlive, kPlaster, kBronze, kSea};
  DrawShelves(pen, width, [](const Pen& spot, Rng& random) {
    const Color glaze = random.Pick(kGlazes);
    Jug(spot.Scaled(random.Range(0.9F, 1.4F)), glaze);
  });
}

void DrawRug(const Pen& pen, Vec2 size, Color field, Color border) {
  const auto layer = [&](const Pen& at, Vec2 half, float y, Color color) {
    at.Colored(color).Face(
        {{-half.x, y, -half.y}, {-half.x, y, half.y}, {half.x, y, half.y}, {half.x, y, -half.y}});
  };
  // Each layer is 0.004 above the last, which keeps the flat faces from flickering. Both sides
  // must exceed 0.4, or the innermost field would turn inside out.
  layer(pen, size / 2.F, 0.012F, field.Shaded(0.7F));
  layer(pen, size / 2.F - 0.1F, 0.016F, border);
  layer(pen, size / 2.F - 0.2F, 0.02F, field);
  const Vec2 medallion(std::min(size.x, size.y) * 0.2F);
  // Turned on its corner. With a shorter side of 2 its half size is 0.4 and its corners reach
  // 0.57, well inside the field's 0.8.
  layer(pen.Turned(45), medallion, 0.024F, border);
  layer(pen, medallion * 0.6F, 0.028F, field.Shaded(0.7F));
}

void DrawCurtain(const Pen& pen, Vec2 size, Color cloth) {
  // Whole folds only, stretched to fill the width: 2 gives 12 folds of about 0.167. Below 0.16
  // there are none, and nothing is drawn.
  const int folds = int(size.x / 0.16F);
  const auto point = [&](int fold, float y) {
    return Vec3{size.x * (float(fold) / float(folds) - 0.5F), y,
                (fold % 2 ? 0.07F : -0.07F) * (1.3F - y / size.y)};
  };
  for (int i = 0; i < folds; ++i) {
    // Alternate strips are darker, so the folds stay readable in flat light.
    const float shade = i % 2 ? 1 : 0.82F;
    pen.Colored(kGold.Shaded(shade))
        .Sheet({point(i, 0.05F), point(i, 0.22F), point(i + 1, 0.22F), point(i + 1, 0.05F)});
    pen.Colored(cloth.Shaded(shade))
        .Sheet({point(i, 0.22F), point(i, size.y), point(i + 1, size.y), point(i + 1, 0.22F)});
  }
}

}  // namespace lanista::art
