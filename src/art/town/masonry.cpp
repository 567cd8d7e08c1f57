/*
 * Builds walls, columns, arches and steps, drawing through pens while the site takes the
 * colliders. Runs between two points are laid out from a site in their middle, with positions
 * along X from minus to plus half the length. Wall repeats Bay and Pier along such a run, and
 * Colonnade repeats Column and lays a beam on top. Ashlar scatters patches of blocks over a face
 * and is shared by wall bays, deep archways and house fronts.
 */
#include "art/town/masonry.h"

#include "art/kit/faces.h"

namespace lanista::art {
namespace {

constexpr float kBayLength = 5;

// Drawn for each face of a wall along X, with the pen on that face.
void OnBothFaces(const Pen& pen, float thickness, const std::function<void(const Pen&)>& draw) {
  // The pen turns half a circle for the second face, so `draw` finds +Z pointing out of the wall
  // both times.
  pen.Around(2, [&](const Pen& side, int) { draw(side.At({0, 0, thickness / 2})); });
}

void Coping(const Pen& top, float length, float thickness) {
  // The tiles overhang the wall by 0.14 on both sides.
  const float half = thickness / 2 + 0.14F;
  const Pen tiles = top.Colored(kRoofTile);
  tiles.Turned(90).Extrude({{-half, 0}, {half, 0}, {0, 0.26F}}, length);
  const int ribs = int(length / 0.55F);
  for (int i = 0; i < ribs; ++i) {
    const Pen rib = tiles.Colored(kRoofTile.Shaded(1.12F)).Only(Detail::kNearOnly);
    // The ribs are wider by 0.06 a side and rise higher than the tiles, so they stand out as
    // ridges. A bay of 5 has 9 of them, evenly spaced.
    rib.At({length * ((float(i) + 0.5F) / float(ribs) - 0.5F), 0.01F, 0})
        .Turned(90)
        .Extrude({{-half - 0.06F, 0}, {half + 0.06F, 0}, {0, 0.31F}}, 0.14F);
  }
}

void Bay(const Site& site, float length, const WallStyle& style) {
  Rng random = site.Dice();
  const Pen pen = site.Draw(style.color).Grain(0.015F);
  pen.Block({length, style.height, style.thickness});
  OnBothFaces(pen, style.thickness, [&](const Pen& face) {
    const Pen above = face.At({0, style.bandHeight + 0.1F, 0});
    Ashlar(above, random, {length - 0.6F, style.height - style.bandHeight - 0.3F}, int(length * 0.7F));
    // The blocks above are drawn before this return, so a wall without a band still gets them.
    if (style.bandHeight <= 0) return;
    Upright(face.At({0, 0, 0.015F}).Colored(style.band), {length, style.bandHeight});
    const Pen fillet = face.At({0, style.bandHeight, 0.015F}).Colored(style.color.Shaded(0.78F));
    Upright(fillet.Only(Detail::kUpToMiddle), {length, 0.06F});
  });
  if (style.coping) Coping(pen.At({0, style.height, 0}), length, style.thickness);
}

void Pier(const Site& site, const WallStyle& style) {
  const float width = style.thickness + 0.16F;
  // Under a coping the pier rises 0.3 above the wall and gets a cap. Without one it stops 0.01
  // short, so that its top and the wall's do not lie in one plane and flicker.
  const float height = style.height + (style.coping ? 0.3F : -0.01F);
  const Pen pen = site.Draw(kTravertine).Only(Detail::kUpToMiddle);
  pen.Block({width, height, width});
  pen.Colored(kStone).Only(Detail::kNearOnly).Block({width + 0.1F, 0.35F, width + 0.1F});
  if (style.coping) pen.At({0, height, 0}).Taper(Vec2(width + 0.18F), Vec2(0), 0.22F);
}

}  // namespace

void Wall(const Site& site, Vec3 from, Vec3 to, const WallStyle& style) {
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  // Rounds to the nearest number of bays and stretches them to fit: 12 long gives 2 bays of 6, and
  // 13 gives 3 of 4.33.
  const int bays = std::max(1, int(std::round(length / kBayLength)));
  const float bay = length / float(bays);
  // One collider serves the whole run. Bays and piers are only drawn.
  middle.Solid({length, style.height, style.thickness});
  // Runs once more than there are bays, so that piers stand at both ends. For 2 bays of 6 they
  // stand at -6, 0 and 6.
  for (int i = 0; i <= bays; ++i) {
    const float x = bay * float(i) - length / 2;
    if (i < bays) Bay(middle.At({x + bay / 2, 0, 0}), bay, style);
    if (style.piers) Pier(middle.At({x, 0, 0}), style);
  }
}

void Column(const Site& site, float height, Color color) {
  // All the column's measures follow from this radius. At a height of 4 it is 0.262, and the neck
  // lies at 3.607.
  const float r = 0.07F + height * 0.048F;
  const Pen pen = site.Draw(color);
  const Pen near = pen.Only(Detail::kNearOnly);
  const float neck = height - r * 1.5F;
  pen.Only(Detail::kUpToMiddle).Block({r * 2.8F, r * 0.5F, r * 2.8F});
  pen.Only(Detail::kUpToMiddle).At({0, height - r * 0.45F, 0}).Block({r * 2.8F, r * 0.45F, r * 2.8F});
  // Lathe profiles are pairs of radius and height, from the bottom up. This base ends at 1.1 r,
  // which hides the lower edge of the shaft that starts at r.
  near.Lathe({{r * 1.32F, r * 0.5F}, {r * 1.32F, r * 0.8F}, {r, r * 1.1F}}, 10);
  near.Lathe({{r * 0.8F, neck - r * 0.2F},
              {r * 0.98F, neck},
              {r * 0.86F, neck + r * 0.3F},
              {r * 1.35F, height - r * 0.45F}},
             10);

  // The flutes are every other corner of the shaft, pulled in.
  std::vector<std::vector<Vec3>> rings(2);
  for (int i = 0; i < 20; ++i) {
    const Vec3 out = Yaw(18.0F * float(i)) * kForward * (i % 2 ? r * 0.88F : r);
    rings[0].push_back(out + kUp * r);
    // The upper ring is the lower one drawn in to 0.84, so the flutes taper along with the shaft.
    rings[1].push_back(out * 0.84F + kUp * neck);
  }
  near.Grain(0.015F).Loft(rings);
  // Farther off, one smooth profile replaces base, shaft and capital, and beyond that a four-sided
  // cone replaces the plinths as well.
  pen.Only(Detail::kMiddleOnly).Lathe({{r, 0}, {r * 0.8F, neck}, {r * 1.3F, height - r * 0.45F}}, 9);
  pen.Only(Detail::kFarOnly).Cone(r * 1.25F, r * 1.1F, height, 4);
  site.Solid({r * 2, height, r * 2});
}

void Colonnade(const Site& site, Vec3 from, Vec3 to, int columns, float height, Color color) {
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  for (int i = 0; i < columns; ++i) {
    // The first and last columns stand on the two end points, so at least 2 columns are needed for
    // the division. Five over a length of 12 stand 3 apart.
    Column(middle.At({length * (float(i) / float(columns - 1) - 0.5F), 0, 0}), height, color);
  }
  const float depth = 0.2F + height * 0.1F;
  const Pen beam = middle.Draw(color).At({0, height, 0});
  beam.Block({length + depth, kBeamHeight - 0.12F, depth});
  beam.At({0, kBeamHeight - 0.12F, 0}).Block({length + depth + 0.2F, 0.12F, depth + 0.2F});
  // The extra 0.02 puts the painted stripe 0.01 in front of the beam on both faces.
  OnBothFaces(beam.At({0, 0.16F, 0}), depth + 0.02F, [&](const Pen& face) {
    Upright(face.Colored(kWallRed), {length + depth, 0.18F});
  });
}

void ArchRing(const Pen& pen, Vec2 opening, float width) {
  constexpr int kStones = 7;
  const float radius = opening.x / 2 - 0.01F;
  // The ring's centre is where the straight sides end and the half circle begins, half the
  // opening's width below its top. An opening 2 wide and 3 high has it at 2.
  const Pen centre = pen.At({0, opening.y - opening.x / 2, 0.03F}).Grain(0.09F).Only(Detail::kUpToMiddle);
  // An odd number of stones puts one right at the crown, under the keystone that is drawn there up
  // close.
  for (int i = 0; i < kStones; ++i) {
    const float from = kPi * float(i) / kStones;
    const float to = kPi * float(i + 1) / kStones;
    const Vec3 a(std::cos(from), std::sin(from), 0);
    const Vec3 b(std::cos(to), std::sin(to), 0);
    centre.Face({a * radius, a * (radius + width), b * (radius + width), b * radius});
  }
  const Pen near = centre.Only(Detail::kNearOnly);
  near.At({0, radius - 0.08F, 0}).Taper({width * 0.7F, 0.14F}, {width * 1.1F, 0.2F}, width + 0.16F);
  near.Mirror([&](const Pen& side) {
    side.At({radius + width / 2, -0.08F, 0}).Box({width + 0.1F, 0.16F, 0.14F});
  });
}

void Archway(const Site& site, Vec3 size, Vec2 opening, Color color) {
  const Pen pen = site.Draw(color);
  pen.Arch(size, opening.x, opening.y, 7);
  OnBothFaces(pen.Colored(color.Shaded(0.88F)), size.z, [&](const Pen& face) {
    // The ring is never wider than the pier beside it. With an opening of 3 in a width of 4 it
    // takes 0.41 of the 0.5 there is, and in a width of 3.6 it is held to 0.3.
    ArchRing(face, opening, std::min(0.2F + opening.x * 0.07F, (size.x - opening.x) / 2));
  });
  pen.At({0, size.y, 0})
      .Colored(color.Shaded(1.05F))
      .Taper({size.x, size.z}, {size.x + 0.3F, size.z + 0.3F}, 0.22F);
  if (size.z >= 1.4F) {
    // A deep passage shows its coursing inside as well.
    Rng random = site.Dice();
    // The coursing covers only the straight part of the passage, from 0.4 up to where the curve
    // begins. Each pen is turned so that its face looks into the passage.
    const Vec2 face{size.z, opening.y - opening.x / 2 - 0.4F};
    for (float side : {-1.0F, 1.0F})
      Ashlar(pen.At({side * opening.x / 2, 0.4F, 0}).Turned(-side * 90), random, face, int(size.z * 2));
  }
  const float pier = (size.x - opening.x) / 2;
  for (float side : {-1.0F, 1.0F}) {
    // A darker footing, so that the piers stand on the ground rather than on nothing.
    pen.Colored(color.Shaded(0.78F))
        .Only(Detail::kUpToMiddle)
        .At({side * (opening.x + pier) / 2, 0, 0})
        .Block({pier, 0.4F, size.z + 0.08F}, 0.03F);
    // Only the piers get colliders, so the opening stays free to walk through.
    site.At({side * (opening.x + pier) / 2, 0, 0}).Solid({pier, size.y, size.z});
  }
}

void Steps(const Site& site, float width, int count, float rise, float tread) {
  for (int i = 0; i < count; ++i) {
    const float top = rise * float(i + 1);
    // The flight climbs toward -Z, and each block reaches down to the ground, so nothing shows
    // beneath it. With a rise of 0.2 and a tread of 0.3, the second step has its top at 0.4 and
    // its middle at -0.45.
    const Site step = site.At({0, 0, -tread * (float(i) + 0.5F)});
    step.Draw(kTravertine).Block({width, top, tread}, 0.025F);
    step.At({0, top, 0}).Floor({width, tread}, Ground::kStone);
  }
}

void Ashlar(const Pen& pen, Rng& random, Vec2 face, int count) {
  constexpr Vec2 kBlock{0.56F, 0.26F};
  // One is taken off because a cluster spreads into the next column and the course above. A face 2
  // high has 6 starting rows, and a cluster in the topmost ends at 7 * 0.26 = 1.82. Faces too
  // small for a cluster are left bare, without a draw from the dice.
  const int columns = int(face.x / kBlock.x) - 1;
  const int rows = int(face.y / kBlock.y) - 1;
  if (columns < 1 || rows < 1) return;
  for (int i = 0; i < count; ++i) {
    // Blocks keep to one bond, and each cluster lies a hair further out, so that two never flicker.
    const int row = random.IntExclusive(0, rows);
    // Odd rows start a quarter of a block further along than even ones.
    const float x =
        (float(random.IntExclusive(0, columns)) + (row % 2 ? 0.75F : 0.5F)) * kBlock.x - face.x / 2;
    const Pen patch = pen.At({x, float(row) * kBlock.y, 0.006F + 0.0008F * float(i)})
                          .Colored(Mix(pen.Ink(), kBrick, random.Range(0.1F, 0.35F)).Shaded(0.95F))
                          .Grain(0.05F);
    Upright(patch.Only(Detail::kUpToMiddle), kBlock - 0.04F);
    // The second block sits one course up and half a block over, across the joint between the
    // first block and the third, which is added half the time and only up close.
    Upright(patch.At({kBlock.x / 2, kBlock.y, 0}).Only(Detail::kUpToMiddle), kBlock - 0.04F);
    if (random.Chance(0.5F)) Upright(patch.At({kBlock.x, 0, 0}).Only(Detail::kNearOnly), kBlock - 0.04F);
  }
}

}  // namespace lanista::art
