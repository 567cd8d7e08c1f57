/*
 * Paints wall panels as thin flat shapes stacked toward the viewer. The entry point lays a dark
 * edge, a gold border and the ground color, then hands a pen scaled to the panel's height to the
 * painter for the chosen motif. Painters build figures from polygons and tapering strokes, moving
 * forward one coat wherever paint overlaps, since shapes at equal depth would compete for the same
 * pixels.
 */
#include "art/furniture/frescoes.h"

#include "art/kit/faces.h"
#include "art/kit/palette.h"

namespace lanista::art {
namespace {

// Each coat of paint lies this far over the last. Motifs are drawn for a panel one unit high.
constexpr Vec3 kCoat{0, 0, 0.006F};
constexpr Color kFlesh = Rgb(0xD9A070);

// The corners go anticlockwise, with X to the right and Y up.
void Patch(const Pen& pen, std::initializer_list<Vec2> corners) {
  std::vector<Vec3> points;
  for (const Vec2 corner : corners) points.emplace_back(corner, 0);
  pen.Face(points);
}

void Stroke(const Pen& pen, Vec2 from, Vec2 to, float fromWidth, float toWidth) {
  const Vec2 along = glm::normalize(to - from);
  // Half a unit long, so multiplying by a full width steps from the center line to the edge. The
  // two ends must differ, as a zero length cannot be normalized.
  const Vec2 across = Vec2{-along.y, along.x} / 2.F;
  Patch(pen,
        {from - across * fromWidth, to - across * toWidth, to + across * toWidth, from + across * fromWidth});
}

void Wreath(const Pen& pen) {
  pen.Colored(kGold).Mirror([](const Pen& side) {
    // Eight leaves a side, from 14 to 154 degrees counted from the foot, which leaves the wreath
    // open at the top.
    for (float roll = 14; roll < 160; roll += 20) {
      Patch(side.Rotated(0, 0, roll), {{-0.06F, -0.29F}, {0.02F, -0.34F}, {0.08F, -0.32F}, {0.02F, -0.26F}});
    }
  });
  const Pen urn = pen.Colored(kParchment);
  Stroke(urn, {0, -0.19F}, {0, -0.13F}, 0.16F, 0.04F);
  Stroke(urn, {0, -0.13F}, {0, 0.03F}, 0.04F, 0.25F);
  Stroke(urn, {0, 0.03F}, {0, 0.12F}, 0.25F, 0.08F);
  Stroke(urn, {0, 0.12F}, {0, 0.19F}, 0.08F, 0.16F);
}

// Lunges toward -X.
void Swordsman(const Pen& pen, Color colors) {
  const Pen flesh = pen.Colored(kFlesh);
  Stroke(flesh, {0.02F, -0.04F}, {-0.12F, -0.17F}, 0.09F, 0.06F);
  Stroke(flesh, {-0.11F, -0.15F}, {-0.1F, -0.35F}, 0.06F, 0.035F);
  Stroke(flesh, {0.03F, -0.04F}, {0.22F, -0.35F}, 0.1F, 0.035F);
  Stroke(flesh, {0.03F, -0.02F}, {-0.02F, 0.18F}, 0.11F, 0.17F);
  Stroke(flesh, {0.03F, 0.15F}, {0.17F, 0.17F}, 0.06F, 0.045F);
  Stroke(flesh, {0.16F, 0.15F}, {0.13F, 0.29F}, 0.045F, 0.035F);
  const Pen gear = pen.At(kCoat);
  Stroke(gear.Colored(kLinen), {0.025F, 0.01F}, {0.03F, -0.11F}, 0.12F, 0.2F);
  Disc(gear.Colored(kGold).At({-0.04F, 0.235F, 0}), 0.06F, 7);
  Stroke(gear.Colored(colors), {-0.09F, 0.3F}, {0.04F, 0.29F}, 0.03F, 0.07F);
  Stroke(gear.Colored(kMarble), {0.16F, 0.28F}, {-0.06F, 0.4F}, 0.03F, 0.008F);
  // Narrowed to 0.55 so that the round shield looks turned away. It lies a coat above the other
  // gear, and its colored face one more.
  const Pen shield = gear.At(Vec3{-0.15F, 0.06F, 0} + kCoat).Scaled({0.55F, 1, 1});
  Disc(shield.Colored(kGold), 0.16F);
  Disc(shield.At(kCoat).Colored(colors), 0.125F);
}

void Duel(const Pen& pen) {
  // The line's upper edge is at -0.35, where the feet end. It is 1.24 long, so with the borders a
  // panel should be at least 1.34 times as wide as it is high.
  Stroke(pen.Colored(kSand), {-0.62F, -0.365F}, {0.62F, -0.365F}, 0.03F, 0.03F);
  Swordsman(pen.At({0.3F, 0, 0}), kSea);
  // The flip comes before the move, so 0.3 leads to -0.3 and the two fighters face each other.
  Swordsman(pen.Scaled({-1, 1, 1}).At({0.3F, 0, 0}), kRoofTile);
}

void Grapes(const Pen& pen) {
  pen.Colored(kOlive.Shaded(1.25F)).Mirror([](const Pen& side) {
    Patch(side, {{0, 0.2F}, {0.2F, 0.1F}, {0.4F, 0.2F}, {0.22F, 0.33F}});
  });
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4 - row; ++i) {
      // Centers each row: the first runs from -0.18 to 0.18, and the last is a single grape at 0.
      const Vec3 at{0.12F * (float(i) + float(row - 3) / 2), 0.08F - 0.105F * float(row), 0};
      Disc(pen.At(at + kCoat).Colored(kPurple.Shaded(i % 2 ? 1.7F : 1.35F)), 0.06F, 6);
    }
  }
}

void Ship(const Pen& pen) {
  Patch(pen.Colored(kTimber), {{-0.3F, -0.27F}, {0.3F, -0.27F}, {0.46F, -0.1F}, {-0.46F, -0.1F}});
  Stroke(pen.Colored(kTimber), {0, -0.1F}, {0, 0.36F}, 0.025F, 0.02F);
  pen.Mirror([](const Pen& side) {
    Stroke(side.Colored(kGold), {0.43F, -0.1F}, {0.5F, 0.08F}, 0.06F, 0.02F);
  });
  for (int i = -2; i <= 2; ++i) {
    const float x = float(i);
    // A negative odd number leaves -1, which also counts as true, so the stripes alternate evenly
    // across the middle.
    Stroke(pen.At(kCoat).Colored(i % 2 ? kWallRed : kLinen), {0.1F * x, -0.02F}, {0.1F * x, 0.29F}, 0.1F,
           0.1F);
    Patch(pen.At(kCoat).At({0.24F * x, -0.33F, 0}).Colored(kLinen),
          {{-0.12F, 0}, {0.12F, 0}, {0.05F, 0.09F}});
  }
}

}  // namespace

void DrawFresco(const Pen& pen, Vec2 size, Color ground, Motif motif) {
  // Indexed by the motif's value, so the order has to match the enum.
  constexpr void (*kPainters[])(const Pen&) = {Wreath, Duel, Grapes, Ship};
  const auto coat = [&](float layer, float margin, Color color) {
    // The panel stands on its lower edge, hence the drop by half the height less the margin.
    Upright(pen.At(kCoat * layer - kUp * (size.y / 2 - margin)).Colored(color), size - margin * 2);
  };
  coat(1, 0, kUmber);
  coat(2, size.y * 0.025F, kGold);
  coat(3, size.y * 0.05F, ground);
  // Depth is left unscaled, so coats keep their spacing on a panel of any size.
  kPainters[size_t(motif)](
      pen.Only(Detail::kUpToMiddle).Grain(0).At(kCoat * 4.F).Scaled({size.y, size.y, 1}));
}

}  // namespace lanista::art
