/*
 * Bakes one square of the mesh with Recast. The solids fill a field of height cells, from which
 * come in turn the walkable space, its regions, their contours, polygons and finer heights, and
 * lastly a packed Detour tile. Each step reads the results of those before it. Calls share no
 * changing state, so tiles can be baked in parallel. A failing library step throws through Check,
 * while a square with nothing to walk on gives an empty tile.
 */
#include "engine/navigation/nav_tile.h"

#include <algorithm>
#include <stdexcept>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace lanista {
namespace {

// Two cells of 0.125 keep the mesh 0.25 away from walls and drops.
constexpr int kRadiusCells = 2;
constexpr int kHeadroomCells = int(1.8F / kNavCellHeight);
// 0.37 / 0.02 is 18.5, cut to 18 cells, so the highest step climbed is 0.36. In the same way a
// sill is 5 cells, or 0.1.
constexpr int kClimbCells = int(0.37F / kNavCellHeight);
// An obstacle as low as a doorsill is walked over.
constexpr int kSillCells = int(0.11F / kNavCellHeight);
constexpr float kSteepest = 46;
// Detour takes no more than six; a higher number would make Pack fail.
constexpr int kCornersPerPolygon = 6;
// Both are areas: 16 cells are 0.25 square metres and 400 are 6.25. Isolated patches below the
// first are dropped, and regions below the second are merged into a neighbour where possible.
constexpr int kSmallestIslandCells = 16;
constexpr int kSmallestRegionCells = 400;
constexpr int kLongestEdgeCells = 40;
constexpr float kEdgeErrorCells = 1;
// This and the height error are in metres, not in cells.
constexpr float kHeightSampleSpacing = 0.6F;
constexpr float kHeightError = 0.05F;

// The deleter is a plain function pointer, so each owner must be given the rcFree function that
// matches its type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

// The normal points outward: a point is inside while its dot product with the normal is at most
// the offset.
struct Plane {
  Vec3 normal;
  float offset;
};

// Round shapes count as eight-sided prisms. Each side is moved out by half a cell, so that a fence thinner
// than a cell still fills one.
std::vector<Plane> SidesOf(const Shape& shape) {
  std::vector<Plane> sides;
  const auto addPair = [&](Vec3 axis, float width) {
    const Vec3 normal = shape.rotation * axis;
    // A fence 0.05 thick reaches 0.025 + 0.0624 to each side, about 0.175 in all, so some cell's
    // middle falls inside. Slightly less than half a cell keeps a side that lies on a cell's edge
    // from filling the next cell. An upright shape's top and bottom do not move, as their normals
    // have no x or z.
    const float reach = width / 2 + (std::abs(normal.x) + std::abs(normal.z)) * kNavCell * 0.499F;
    sides.push_back({normal, glm::dot(normal, shape.center) + reach});
    sides.push_back({-normal, -glm::dot(normal, shape.center) + reach});
  };
  addPair(kRight, shape.size.x);
  addPair(kForward, shape.size.z);
  addPair(kUp, shape.size.y);
  if (shape.kind != Shape::Kind::kBox) {
    for (const float yaw : {45.0F, -45.0F}) addPair(Yaw(yaw) * kForward, shape.size.x);
  }
  return sides;
}

// The stretch of a vertical line that lies inside a convex shape.
struct Column {
  float bottom = -INFINITY;
  float top = INFINITY;
  // The upward part of the top face's normal: 1 is level, 0.71 a slope of 45 degrees.
  float topFlatness = 1;
};

// Each plane limits the line by normal.y * y <= room. Dividing by a positive normal.y gives a
// ceiling, and the lowest is kept; dividing by a negative one gives a floor, and the highest is
// kept.
Column ColumnThrough(const std::vector<Plane>& sides, float x, float z) {
  constexpr float kUpright = 1e-4F;
  Column column;
  for (const auto& [normal, offset] : sides) {
    const float room = offset - normal.x * x - normal.z * z;
    if (normal.y > kUpright) {
      if (room / normal.y < column.top) column = {column.bottom, room / normal.y, normal.y};
    } else if (normal.y < -kUpright) {
      column.bottom = std::max(column.bottom, room / normal.y);
    } else if (room < 0) {
      // The line runs outside an upright side. A bottom above the top marks the column as empty.
      return {INFINITY, -INFINITY};
    }
  }
  return column;
}

// Filled column by column. Its triangles alone would leave a hollow with ground to walk on inside.
void FillConvex(rcContext& context, rcHeightfield& field, const NavSolid& solid) {
  const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
  const glm::ivec3 first = glm::max(glm::ivec3((solid.bounds.min - origin) / kNavCell), 0);
  // The field is square, so its width limits z as well; the y parts go unused.
  const glm::ivec3 last = glm::min(glm::ivec3((solid.bounds.max - origin) / kNavCell), field.width - 1);
  const auto level = [&](float y) {
    // Rounds to the nearest cell: with the origin at -1, height 0 gives 50.5 and so level 50.
    // Clamping before the cast also makes the infinite ends of an empty column harmless.
    return int(std::clamp((y - origin.y) / kNavCellHeight + 0.5F, 0.0F, float(RC_SPAN_MAX_HEIGHT)));
  };
  const std::vector<Plane> sides = SidesOf(*solid.shape);
  const float flattestWall = std::cos(Radians(kSteepest));

  for (int z = first.z; z <= last.z; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const Column column = ColumnThrough(sides, origin.x + (float(x) + 0.5F) * kNavCell,
                                          origin.z + (float(z) + 0.5F) * kNavCell);
      const int top = level(column.top);
      // A top at level 0 has no room for a cell beneath it, and top - 1 would wrap round as an
      // unsigned number.
      if (column.bottom > column.top || top == 0) continue;
      const bool walkable = solid.ground && column.topFlatness >= flattestWall;
      // A span is at least one cell high, so a slab with both faces at level 50 fills 49 to 50.
      // Where spans merge with tops no more than kSillCells apart, the walkable mark wins, so a
      // sill 4 cells above the floor does not block it.
      Check(rcAddSpan(&context, field, x, z, uint16_t(std::min(level(column.bottom), top - 1)), uint16_t(top),
                      walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, kSillCells));
    }
  }
}

void FillMesh(rcContext& context, rcHeightfield& field, const NavSolid& solid) {
  const Shape& shape = *solid.shape;
  std::vector<Vec3> points;
  for (const Vec3 point : shape.mesh->points)
    points.push_back(shape.center + shape.rotation * (point * shape.size));
  const auto* indices = reinterpret_cast<const int*>(shape.mesh->indices.data());
  // Triangles start out as not walkable. An obstacle's stay so and block the ground.
  std::vector<unsigned char> areas(shape.mesh->indices.size() / 3, RC_NULL_AREA);
  const int pointCount = int(points.size());
  const int count = int(areas.size());
  // The slope comes from the order of each triangle's corners, so ground triangles that face down
  // stay unwalkable.
  if (solid.ground)
    rcMarkWalkableTriangles(&context, kSteepest, &points[0].x, pointCount, indices, count, areas.data());
  Check(rcRasterizeTriangles(&context, &points[0].x, pointCount, indices, areas.data(), count, field,
                             kSillCells));
}

Owned<rcCompactHeightfield> FindWalkable(rcContext& context, std::span<const NavSolid> solids,
                                         const Bounds& bounds) {
  // 96 + 2 * 5 = 106 cells a side.
  constexpr int kWidth = kNavTileCells + 2 * kNavBorderCells;
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, kWidth, kWidth, &bounds.min.x, &bounds.max.x, kNavCell,
                            kNavCellHeight));
  for (const NavSolid& solid : solids) (solid.shape->mesh ? FillMesh : FillConvex)(context, *field, solid);

  Owned<rcCompactHeightfield> walkable(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *walkable));
  // Narrowing must come before the regions, which are built from the cells that remain. It takes 2
  // cells and the border is 5 wide, so an obstacle just past the tile's edge still narrows the
  // ground inside. The border itself gets no polygons.
  Check(rcErodeWalkableArea(&context, kRadiusCells, *walkable));
  Check(rcBuildRegionsMonotone(&context, *walkable, kNavBorderCells, kSmallestIslandCells,
                               kSmallestRegionCells));
  return walkable;
}

NavTile Pack(rcPolyMesh& mesh, const rcPolyMeshDetail& detail, int column, int row) {
  // Recast leaves the flags at 0, and the queries' filter would then refuse every polygon.
  std::fill_n(mesh.flags, mesh.npolys, 1);
  dtNavMeshCreateParams params{.verts = mesh.verts,
                               .vertCount = mesh.nverts,
                               .polys = mesh.polys,
                               .polyFlags = mesh.flags,
                               .polyAreas = mesh.areas,
                               .polyCount = mesh.npolys,
                               .nvp = mesh.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .tileX = column,
                               .tileY = row,
                               .walkableHeight = kHeadroomCells * kNavCellHeight,
                               .walkableRadius = kRadiusCells * kNavCell,
                               .walkableClimb = kClimbCells * kNavCellHeight,
                               .cs = kNavCell,
                               .ch = kNavCellHeight,
                               .buildBvTree = false};
  // Recast has already taken the border off these bounds, so they are those of the tile's own
  // square.
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  NavTile tile;
  unsigned char* data = nullptr;
  Check(dtCreateNavMeshData(&params, &data, &tile.size));
  tile.data.reset(data);
  return tile;
}

}  // namespace

NavTile BakeNavTile(std::span<const NavSolid> solids, const Bounds& world, int column, int row) {
  if (solids.empty() || !solids.front().ground) return {};
  // Column 2 of row 1 starts 24 along x and 12 along z from the world's corner.
  const Vec3 corner = world.min + Vec3(column, 0, row) * kNavTileSize;
  const Vec3 border = Vec3(1, 0, 1) * (kNavBorderCells * kNavCell);
  const Bounds bounds{corner - border, corner + Vec3(kNavTileSize, world.Size().y, kNavTileSize) + border};

  rcContext context(false);
  const Owned<rcCompactHeightfield> walkable = FindWalkable(context, solids, bounds);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *walkable, kEdgeErrorCells, kLongestEdgeCells, *contours));
  if (contours->nconts == 0) return {};
  const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *mesh));
  // Detour refuses to pack a mesh without polygons, so this must return before Pack takes it for a
  // failure.
  if (mesh->npolys == 0) return {};
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Check(rcBuildPolyMeshDetail(&context, *mesh, *walkable, kHeightSampleSpacing, kHeightError, *detail));
  return Pack(*mesh, *detail, column, row);
}

}  // namespace lanista
