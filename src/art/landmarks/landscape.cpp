/*
 * Draws scenery for the horizon: hills, farmland, an aqueduct and a lighthouse. Every piece goes
 * through Distant, which uses the ground pen and keeps the shape at all distances, so the geometry
 * is kept coarse instead of being thinned out by detail level. Hill, Fields and Lighthouse take
 * their variety from the site's dice, and the order of the draws decides the result: an added draw
 * changes everything after it.
 */
#include "art/landmarks/landscape.h"

#include "art/kit/faces.h"
#include "art/landmarks/arena_facade.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/roofs.h"

namespace lanista::art {
namespace {

constexpr Color kCrag = Rgb(0x968C86);
constexpr Color kCrops[] = {kStraw, kOlive, Rgb(0xA3AC58), Rgb(0xA88A58), Rgb(0x74914A)};

Pen Distant(const Site& site, Color color) { return site.DrawGround(color).Only(Detail::kAlways); }

void DistantTree(const Pen& pen, Rng& random) {
  const Pen tree = pen.Colored(Mix(kCypress, kOlive, random.Range(0, 0.5F))).Scaled(random.Range(0.8F, 1.3F));
  // Both tree shapes begin below the pen, so that their foot stays buried on a slope.
  if (random.Chance(0.5F)) return tree.Lathe({{1.2F, -1}, {0, 8}}, 4);
  tree.Lathe({{2.8F, -0.5F}, {2.4F, 2.2F}, {0, 3.6F}}, 4);
}

void DistantVilla(const Pen& pen) {
  // The walls start 3 below the spot for the same reason and end at 4, where the roof begins.
  pen.Colored(kPlaster).At({0, -3, 0}).Block({9, 7, 6});
  pen.Colored(kRoofTile).At({0, 4, 0}).Taper({10, 7}, {5, 0}, 2);
}

}  // namespace

void Hill(const Site& site, float radius, float height) {
  constexpr int kSpokes = 11;
  // Each pair is a share of the radius and a share of the height, from the foot to the summit. The
  // foot is slightly negative, which sinks the rim into the ground.
  constexpr Vec2 kProfile[] = {{1, -0.05F}, {0.66F, 0.42F}, {0.32F, 0.84F}, {0, 1}};
  // The summit is lower here than the ring below may reach: 0.86 * 1.16 is nearly 1, against 0.9,
  // which gives a jagged top. On a plain hill the ring stays under the summit, at 0.97 at most.
  constexpr Vec2 kMountainProfile[] = {{1, -0.05F}, {0.58F, 0.34F}, {0.24F, 0.86F}, {0, 0.9F}};
  const bool mountain = height > 60;
  Rng random = site.Dice();
  std::array<std::array<Vec3, kSpokes>, 4> rings;
  for (size_t ring = 0; ring < rings.size(); ++ring) {
    const Vec2 shape = (mountain ? kMountainProfile : kProfile)[ring] * Vec2(radius, height);
    for (size_t i = 0; i < kSpokes; ++i) {
      // The last ring has no radius, so its eleven points must share one height to meet in a
      // single peak.
      const float rise = shape.x > 0 ? random.Range(0.76F, 1.16F) : 1;
      // Each ring is turned half a spoke further than the one below, so a point lies roughly
      // between two lower ones and the triangles interlock.
      rings[ring][i] = Yaw(360 * (float(i) + 0.5F * float(ring)) / kSpokes) *
                       Vec3(0, shape.y * rise, shape.x * random.Range(0.82F, 1.14F));
    }
  }

  const Pen pen = Distant(site, kGrass);
  for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (size_t i = 0; i < kSpokes; ++i) {
      const size_t next = (i + 1) % kSpokes;
      const Color grass = Mix(Rgb(0x6C8648), Rgb(0xA5A65C), random.Value());
      // The share of rock grows with each band of a mountain: 0.2, 0.6, then 1 at the top.
      const Pen slope = pen.Colored(mountain ? Mix(grass, kCrag, 0.2F + 0.4F * float(ring)) : grass);
      slope.Face({rings[ring][i], rings[ring][next], rings[ring + 1][i]});
      slope.Face({rings[ring][next], rings[ring + 1][next], rings[ring + 1][i]});
      // The spot is on an edge shared by two triangles, so whatever stands there touches the
      // surface.
      const Vec3 spot = Lerp(rings[ring][i], rings[ring + 1][i], random.Range(0.3F, 1));
      // Mountains stay bare. On a hill about a third of the 33 spots are used, some ten for trees
      // and one or two for villas.
      if (mountain || random.Chance(0.65F)) continue;
      random.Chance(0.12F) ? DistantVilla(pen.At(spot).Turned(random.Range(0, 180)))
                           : DistantTree(pen.At(spot), random);
    }
  }
}

void Fields(const Site& site, Vec2 size) {
  Rng random = site.Dice();
  // Rounding up keeps a field within 16 by 22 while the grid fills the whole size. 100 by 60 gives
  // 7 by 3 fields, each about 14.3 by 20.
  const Vec2 count = glm::ceil(size / Vec2(16, 22));
  const Vec2 field = size / count;
  for (int i = 0; i < int(count.x * count.y); ++i) {
    // The row relies on whole-number division. In that grid, field 8 is column 1 of row 1, centred
    // at about (-28.6, 0).
    const Vec2 centre = (Vec2(i % int(count.x), i / int(count.x)) + 0.5F) * field - size / 2.0F;
    const Pen pen = Distant(site, random.Pick(kCrops)).At({centre.x, 0, centre.y});
    Level(pen, field - 1.5F);
    if (random.Chance(0.4F)) continue;
    for (float z : {-0.3F, 0.0F, 0.3F}) {
      pen.At({field.x / 2, 0, field.y * z})
          .Colored(kCypress)
          .Lathe({{0.4F, 0}, {1, 2.2F}, {0, random.Range(6, 9)}}, 4);
    }
  }
}

void Aqueduct(const Site& site, Vec3 from, Vec3 to) {
  constexpr float kSpan = 10;
  constexpr float kHeight = 19;
  constexpr float kUpperHeight = 6;
  const Site middle = site.Between(from, to);
  // Whole spans only, centred on the line. A distance of 47 gives 4 spans and leaves 3.5 bare at
  // each end.
  const int spans = int(Distance(from, to) / kSpan);
  for (int i = 0; i < spans; ++i) {
    const Pen pen = Distant(middle.At({kSpan * (float(i) - float(spans - 1) / 2), 0, 0}), Rgb(0xD2B88E));
    pen.Arch({kSpan, kHeight, 2.4F}, 7.2F, kHeight - 1.8F, 6);
    pen.At({0, kHeight, 0}).Mirror([](const Pen& side) {
      side.At({kSpan / 4, 0, 0}).Arch({kSpan / 2, kUpperHeight, 1.8F}, 3.4F, 4.6F, 3);
    });
  }
  for (float y : {kHeight, kHeight + kUpperHeight})
    Distant(middle, kBrick).At({0, y, 0}).Box({kSpan * float(spans), 0.7F, 2.9F});
}

void Lighthouse(const Site& site) {
  Rng random = site.Dice();
  Pen pen = Distant(site, kTravertine);
  pen.Colored(kCrag).Around(5, [&](const Pen& side, int) {
    Lump(side.At({0, -0.5F, 4}), random, {4, 2.2F, 4});
  });
  for (Vec2 stage : {Vec2(7, 9), Vec2(4.8F, 6), Vec2(3, 4)}) {
    pen.Block({stage.x, stage.y, stage.x});
    pen.Around(4, [&](const Pen& side, int) {
      RoundTopped(side.At({0, stage.y * 0.45F, stage.x / 2 + 0.05F}).Colored(kArchShade),
                  Vec2(0.2F, 0.36F) * stage.x, 3);
    });
    // The pen climbs by each stage's height, so the red ledge wraps the foot of the next stage.
    // The stages add up to 19.
    pen = pen.At({0, stage.y, 0});
    pen.Colored(kWallRed).Block({stage.x + 0.7F, 0.5F, stage.x + 0.7F});
  }
  // The beacon burns in a lantern of four piers under a cap, so that by day the tower reads as a light.
  pen = pen.At({0, 0.5F, 0});
  pen.Colored(kBronze).Lathe({{0.6F, 0}, {1.3F, 0.5F}, {1.15F, 0.55F}}, 8);
  pen.Around(4, [](const Pen& side, int) { side.At({1.05F, 0, 1.05F}).Block({0.35F, 3.2F, 0.35F}); });
  pen.Colored(kWallRed).At({0, 3.2F, 0}).Turned(45).Cone(2.2F, 0, 1.4F, 4);
  // The fire is placed from the site, not from the pen, just over the lantern's floor at 19 + 0.5.
  // Changing a stage's height means changing this too.
  site.At({0, 19.6F, 0}).Fire(9, 14);
}

}  // namespace lanista::art
