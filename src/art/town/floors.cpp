/*
 * Lays ground as one collider for the whole area and as drawn tiles that carry the surface
 * pattern. InTiles splits the area and hands every tile its own site, from which the tile takes
 * its own dice. Paving, planks and kerbs go through Bed and then Courses, while the roadway uses
 * Bed, ShakenGrid and Cobble. Earth needs no bed, because it has no joints.
 */
#include "art/town/floors.h"

#include "art/kit/faces.h"
#include "art/town/masonry.h"

namespace lanista::art {
namespace {

constexpr float kTileSize = 7;
constexpr float kLaidHeight = 0.02F;
constexpr float kJoint = 0.045F;

// Cuts an area into tiles small enough to change their level of detail each by itself.
void InTiles(const Site& site, Vec2 size, const std::function<void(const Site&, Vec2)>& lay) {
  // Rounding up keeps tiles at or below kTileSize, and they share the area evenly: a side of 20
  // becomes 3 tiles of 6.67.
  const Vec2 count = glm::ceil(size / kTileSize);
  const Vec2 tile = size / count;
  for (int x = 0; x < int(count.x); ++x) {
    for (int z = 0; z < int(count.y); ++z) {
      const Vec2 centre = (Vec2(x, z) + 0.5F) * tile - size / 2.0F;
      lay(site.At({centre.x, 0, centre.y}), tile);
    }
  }
}

// Calls back with the corners of each cell of a grid whose inner points are shaken.
void ShakenGrid(Rng& random, Vec2 size, float cell,
                const std::function<void(const std::vector<Vec3>&)>& draw) {
  const glm::ivec2 count(glm::max(glm::round(size / cell), 1.0F));
  std::vector<Vec3> points;
  for (int x = 0; x <= count.x; ++x) {
    for (int z = 0; z <= count.y; ++z) {
      // Points on the rim stay put, so neighbouring tiles meet without gaps although their dice
      // differ. Inner points move by at most 0.3 of a cell, which leaves neighbours at least 0.4
      // apart and keeps the cells from folding over.
      const Vec2 shake{x % count.x ? random.Range(-0.3F, 0.3F) : 0,
                       z % count.y ? random.Range(-0.3F, 0.3F) : 0};
      const Vec2 point = ((Vec2(x, z) + shake) / Vec2(count) - 0.5F) * size;
      points.emplace_back(point.x, 0, point.y);
    }
  }
  const auto at = [&](int x, int z) { return points[size_t(x) * size_t(count.y + 1) + size_t(z)]; };
  for (int x = 0; x < count.x; ++x) {
    // The corners run +Z first and then +X, which makes the face look up. Cobble and Earth rely on
    // this order.
    for (int z = 0; z < count.y; ++z) draw({at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
  }
}

// Lays what shows in the joints, and the plain face that stands for it all from afar. Returns a pen above
// them.
Pen Bed(const Site& tile, Vec2 size, Color color, float jointTone) {
  const Pen pen = tile.DrawGround(color).Grain(0);
  // The joints lie at half the laid height, under the stones. The far face shares the full height
  // with the stones, which works only because the two are drawn at different distances.
  Level(pen.At({0, kLaidHeight / 2, 0}).Colored(color.Shaded(jointTone)).Only(Detail::kUpToMiddle), size);
  Level(pen.At({0, kLaidHeight, 0}).Colored(color.Shaded(0.97F)).Only(Detail::kFarOnly), size);
  return pen.At({0, kLaidHeight, 0}).Grain(0.06F).Only(Detail::kUpToMiddle);
}

void Courses(const Pen& pen, Rng& random, Vec2 size, Vec2 piece, float joint) {
  const int rows = std::max(1, int(std::round(size.y / piece.y)));
  const float depth = size.y / float(rows);
  for (int row = 0; row < rows; ++row) {
    for (float x = 0; x < size.x - 0.01F;) {
      // A remainder below 1.6 pieces becomes the last piece, and otherwise at most 1.3 pieces are
      // taken, so a sliver under 0.3 of a piece is never left. With pieces of 1.5 and 2.5 to go,
      // the next is at most 1.95 and leaves 0.55.
      const float width = size.x - x < piece.x * 1.6F ? size.x - x : piece.x * random.Range(0.65F, 1.3F);
      const Pen slab = pen.At({x + (width - size.x) / 2, 0, depth * (float(row) + 0.5F) - size.y / 2});
      Level(slab.Colored(Mix(pen.Ink(), kSand, random.Range(0, 0.2F))), Vec2(width, depth) - joint);
      x += width;
    }
  }
}

void Cobble(const Pen& pen, const std::vector<Vec3>& cell) {
  const Vec3 centre = (cell[0] + cell[1] + cell[2] + cell[3]) / 4.0F;
  std::vector<Vec3> plain;
  std::vector<Vec3> worn;
  for (size_t i = 0; i < 4; ++i) {
    plain.push_back(Lerp(centre, cell[i], 0.93F));
    // Each corner is replaced by two points, 16% of the way to the previous and to the next
    // corner, in that order, so the eight points still run round the stone. The index i + 3 is the
    // previous corner, modulo 4.
    for (size_t toward : {i + 3, i + 1})
      worn.push_back(Lerp(centre, Lerp(cell[i], cell[toward % 4], 0.16F), 0.95F));
  }
  pen.Only(Detail::kNearOnly).Face(worn);
  pen.Only(Detail::kMiddleOnly).Face(plain);
}

}  // namespace

void Earth(const Site& site, Vec2 size, Color color) {
  site.Floor(size, Ground::kDirt);
  InTiles(site, size, [&](const Site& tile, Vec2 area) {
    Rng random = tile.Dice();
    const Pen pen = tile.DrawGround(color).Grain(0.028F).Only(Detail::kUpToMiddle);
    Level(pen.Grain(0.01F).Only(Detail::kFarOnly), area);
    ShakenGrid(random, area, 2.2F, [&](const std::vector<Vec3>& cell) {
      pen.Face({cell[0], cell[1], cell[2]});
      pen.Face({cell[0], cell[2], cell[3]});
    });
  });
}

void Paving(const Site& site, Vec2 size, Color color, float slab) {
  // The collider is raised to the top of the slabs, so that what is walked on matches what is
  // drawn.
  site.At({0, kLaidHeight, 0}).Floor(size, Ground::kStone);
  InTiles(site, size, [&](const Site& tile, Vec2 area) {
    Rng random = tile.Dice();
    Courses(Bed(tile, area, color, 0.76F), random, area, {slab * 1.25F, slab * 0.85F}, kJoint);
  });
}

void Road(const Site& site, Vec2 size) {
  constexpr float kKerb = 0.3F;
  site.At({0, kLaidHeight, 0}).Floor(size, Ground::kStone);
  InTiles(site, {size.x - 2 * kKerb, size.y}, [&](const Site& tile, Vec2 area) {
    Rng random = tile.Dice();
    const Pen pen = Bed(tile, area, kCobble, 0.78F).Grain(0.09F);
    ShakenGrid(random, area, 0.85F, [&](const std::vector<Vec3>& cell) { Cobble(pen, cell); });
  });
  for (float side : {-0.5F, 0.5F}) {
    // Courses run along X, so the site is turned by 90 degrees and the kerb's length goes first.
    // On a road 4 wide the cobbles take 3.4 and the kerbs are centred at 1.85 on either side.
    InTiles(site.At({side * (size.x - kKerb), 0, 0}, 90), {size.y, kKerb}, [&](const Site& tile, Vec2 area) {
      Rng random = tile.Dice();
      Courses(Bed(tile, area, kTravertine, 0.7F), random, area, {1.3F, kKerb}, kJoint);
    });
  }
}

void Planks(const Site& site, Vec2 size, Color color) {
  site.At({0, kLaidHeight, 0}).Floor(size, Ground::kWood);
  InTiles(site, size, [&](const Site& tile, Vec2 area) {
    Rng random = tile.Dice();
    Courses(Bed(tile, area, color, 0.5F).Grain(0.09F), random, area, {3, 0.32F}, 0.025F);
  });
}

}  // namespace lanista::art
