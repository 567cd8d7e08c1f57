/*
 * Assembles tile roofs from one shared piece, a slope that climbs from its eaves toward -Z. Each
 * roof works out its pitch from the walls, extends it outward by the eaves, and lowers the
 * starting edge to match. It then places and turns slopes around the pen, and covers the seams
 * with ridges and the open side edges with verges.
 */
#include "art/town/roofs.h"

#include "art/kit/faces.h"

namespace lanista::art {
namespace {

constexpr float kEaves = 0.45F;
constexpr float kThickness = 0.12F;
constexpr float kRibSpacing = 0.55F;

// No two roofs have weathered alike.
Color TileColor(const Pen& pen) {
  const Vec4 spot = pen.Transform()[3];
  return Mix(kRoofTile, Rgb(0xD08A52), std::abs(std::sin(spot.x * 1.7F + spot.z * 2.3F)) * 0.55F);
}

void Rib(const Pen& pen, Vec3 foot, Vec3 head) {
  constexpr Vec3 kSide{0.1F, 0, 0};
  constexpr Vec3 kCrest{0, 0.09F, 0};
  const Pen rib = pen.Only(Detail::kUpToMiddle).Grain(0.09F);
  rib.Face({foot - kSide, foot + kCrest, head + kCrest, head - kSide});
  rib.Face({foot + kCrest, foot + kSide, head + kSide, head + kCrest});
  rib.Only(Detail::kNearOnly).Face({foot - kSide, foot + kSide, foot + kCrest});
}

// Rises toward -Z from eaves on the pen. `eave` and `ridge` are half its widths.
void Slope(const Pen& pen, float eave, float ridge, float run, float rise) {
  const Vec3 up{0, rise, -run};
  // The order of the corners makes this face look down. The tiles use the same corners reversed,
  // raised by the thickness, so they look up.
  const std::vector<Vec3> under{{eave, 0, 0}, {-eave, 0, 0}, up - kRight * ridge, up + kRight * ridge};
  pen.Colored(kTimber).Face(under);
  const Pen tiles = pen.At({0, kThickness, 0});
  tiles.Face({under.rbegin(), under.rend()});
  Upright(pen.Colored(pen.Ink().Shaded(0.75F)), {eave * 2, kThickness});

  const int ribs = int(eave * 2 / kRibSpacing);
  for (int i = 0; i <= ribs; ++i) {
    // Spreads the ribs evenly between the two edges, keeping the outermost 0.1 inside, which is
    // half a rib's width. With an eave of 3 there are 11 ribs over 5.8 m. The max guards a slope
    // too narrow for one spacing.
    const float x = (eave - 0.1F) * (2 * float(i) / float(std::max(ribs, 1)) - 1);
    // On a slope that narrows, a rib must stop where it meets the slanting edge. With eave 4 and
    // ridge 1, a rib at x = 2.5 goes (4 - 2.5) / (4 - 1) = half of the way up. A slope of even
    // width takes the other branch, which also avoids dividing by zero.
    const float reach = eave > ridge ? Clamp01((eave - std::abs(x)) / (eave - ridge)) : 1;
    Rib(tiles.Colored(pen.Ink().Shaded(1.08F)), {x, 0, 0.04F}, kRight * x + up * reach);
  }
}

void Verges(const Pen& pen, float eave, float run, float rise) {
  pen.Colored(kTimber).Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
    side.Beam({eave, 0.04F, 0}, {eave, rise + 0.04F, -run}, {0.08F, 0.2F});
  });
}

void Ridge(const Pen& pen, Vec3 from, Vec3 to) {
  const Pen ridge = pen.At({0, kThickness, 0}).Colored(pen.Ink().Shaded(0.9F)).Only(Detail::kUpToMiddle);
  ridge.Rod(from, to, 0.17F, 0.17F, 4);
}

}  // namespace

void GableRoof(const Pen& pen, Vec2 footprint, float rise, Color gable) {
  const Vec2 half = footprint / 2.0F;
  // Continues the same pitch past the wall. With a half depth of 3 and a rise of 1.5, the eaves
  // hang 0.225 lower, and 1.725 over 3.45 is still a slope of 0.5. The roof therefore still passes
  // 0.02 above the wall's top. The depth must not be zero.
  const float drop = rise * kEaves / half.y;
  const float eave = half.x + kEaves * 0.7F;
  const Pen tiles = pen.Colored(TileColor(pen));
  tiles.Around(2, [&](const Pen& side, int) {
    const Pen eaves = side.At({0, 0.02F - drop, half.y + kEaves});
    Slope(eaves, eave, eave, half.y + kEaves, rise + drop);
    Verges(eaves, eave, half.y + kEaves, rise + drop);
    side.Colored(gable).Sheet({{half.x, 0, half.y}, {half.x, 0, -half.y}, {half.x, rise, 0}});
  });
  Ridge(tiles, {-eave, rise, 0}, {eave, rise, 0});
}

void HipRoof(const Pen& pen, Vec2 footprint, float rise) {
  if (footprint.y > footprint.x) return HipRoof(pen.Turned(90), {footprint.y, footprint.x}, rise);
  const Vec2 half = footprint / 2.0F + kEaves;
  const float drop = rise * kEaves / (half.y - kEaves);
  // All four slopes run half.y inward, which gives them equal pitch and sets the ridge's half
  // length. Walls of 8 by 6 give 4.45 - 3.45 = 1; a square plan gives 0, and the slopes meet in a
  // point.
  const float ridge = half.x - half.y;
  const Pen tiles = pen.At({0, 0.02F - drop, 0}).Colored(TileColor(pen));
  const float top = rise + drop;
  tiles.Around(2, [&](const Pen& side, int) {
    Slope(side.At({0, 0, half.y}), half.x, ridge, half.y, top);
    Slope(side.Turned(90).At({0, 0, half.x}), half.y, 0, half.y, top);
    side.Mirror([&](const Pen& corner) { Ridge(corner, {half.x, 0, half.y}, {ridge, top, 0}); });
  });
  Ridge(tiles, {-ridge, top, 0}, {ridge, top, 0});
}

void LeanToRoof(const Pen& pen, Vec2 footprint, float rise) {
  const float drop = rise * kEaves / footprint.y;
  const float eave = footprint.x / 2 + kEaves * 0.7F;
  // Only the low edge and the sides overhang. The slope runs footprint.y + kEaves back from here,
  // so its high edge lies right above the back wall line.
  const Pen eaves = pen.At({0, 0.02F - drop, footprint.y / 2 + kEaves}).Colored(TileColor(pen));
  Slope(eaves, eave, eave, footprint.y + kEaves, rise + drop);
  Verges(eaves, eave, footprint.y + kEaves, rise + drop);
  const Vec3 top{0, rise + drop, -footprint.y - kEaves};
  Ridge(eaves, top - kRight * eave, top + kRight * eave);
}

}  // namespace lanista::art
