/*
 * Turns world-space shapes into one tiled Detour mesh. The geometry is hashed first, and a hash
 * that is still remembered returns its shared mesh at once. Otherwise a grid hands each solid to
 * the tiles it reaches, worker threads bake the tiles, and the calling thread adds them to the
 * mesh in index order, whichever thread finished first.
 */
#include "engine/navigation/nav_baker.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <stdexcept>
#include <string_view>

#include <DetourNavMesh.h>

#include "engine/navigation/nav_tile.h"

namespace lanista {
namespace {

// Detour packs a tile's number and a polygon's into 22 bits.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsInTile = 1 << 10;
constexpr size_t kRememberedMeshes = 4;

// Starting from the ground's count keeps the two lists apart: one ground and one obstacle begin
// from 1, the same two shapes both as ground from 2. The order of the shapes counts too.
size_t HashOf(const NavGeometry& geometry) {
  size_t hash = geometry.ground.size();
  const auto mix = [&hash]<class T>(const T* values, size_t count = 1) {
    hash =
        hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(values), count * sizeof(T)});
  };
  for (const std::vector<Shape>* shapes : {&geometry.ground, &geometry.obstacles}) {
    for (const Shape& shape : *shapes) {
      mix(&shape.kind);
      mix(&shape.size);
      mix(&shape.center);
      mix(&shape.rotation);
      if (!shape.mesh) continue;
      // The mesh's contents are hashed, not its address, so the same mesh loaded again at another
      // address still matches.
      mix(shape.mesh->points.data(), shape.mesh->points.size());
      mix(shape.mesh->indices.data(), shape.mesh->indices.size());
    }
  }
  return hash;
}

// The ground's extent in tiles, and what reaches into each.
struct TileGrid {
  explicit TileGrid(const NavGeometry& geometry) {
    for (const Shape& shape : geometry.ground) {
      const Bounds bounds = shape.GetBounds();
      world.Include(bounds.min);
      world.Include(bounds.max);
    }
    // Without ground the box is a single point, which still gives a grid of one tile.
    if (world.IsEmpty()) world.Include(Vec3(0));
    // From a whole metre, so that level ground at a round height comes out exact.
    world.min = glm::floor(world.min) - kUp;
    // Triangles outside a tile's height are dropped when it is filled, so the box reaches above
    // the highest ground to take in what stands there.
    world.max.y += 3;
    // Tiles are 12 wide. Ground 30 wide gives int(2.5) + 1 = 3 columns, and 24 wide also gives 3,
    // so the far edge always falls in a tile.
    columns = int(world.Size().x / kNavTileSize) + 1;
    rows = int(world.Size().z / kNavTileSize) + 1;
    if (columns * rows > kMostTiles) throw std::logic_error("The ground is too large for a navigation mesh");
    solids.resize(size_t(columns) * size_t(rows));
    // Ground goes in first because BakeNavTile looks only at a tile's first solid to tell whether
    // it has any.
    for (const Shape& shape : geometry.ground) Add({&shape, shape.GetBounds(), true});
    for (const Shape& shape : geometry.obstacles) Add({&shape, shape.GetBounds(), false});
  }

  // The border is 5 * 0.125 = 0.625. A solid from 11.5 to 11.8 along x reaches 12.425 with it, so
  // it goes into columns 0 and 1. Whatever lies outside the grid is cut off by the clamping. The
  // solids point into the geometry, which must outlive the grid.
  void Add(const NavSolid& solid) {
    constexpr float kBorder = kNavBorderCells * kNavCell;
    const glm::ivec3 first(glm::floor((solid.bounds.min - world.min - kBorder) / kNavTileSize));
    const glm::ivec3 last(glm::floor((solid.bounds.max - world.min + kBorder) / kNavTileSize));
    for (int row = std::max(first.z, 0); row <= std::min(last.z, rows - 1); ++row) {
      for (int column = std::max(first.x, 0); column <= std::min(last.x, columns - 1); ++column) {
        solids[size_t(row) * size_t(columns) + size_t(column)].push_back(solid);
      }
    }
  }

  Bounds world;
  int columns = 0;
  int rows = 0;
  std::vector<std::vector<NavSolid>> solids;
};

std::vector<NavTile> BakeTiles(const TileGrid& grid) {
  std::vector<NavTile> tiles(grid.solids.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each index is handed out once and each thread writes only to its own tiles, so no lock is
    // needed. With 3 columns, tile 7 is column 1 of row 2.
    for (size_t i = next++; i < tiles.size(); i = next++) {
      tiles[i] = BakeNavTile(grid.solids[i], grid.world, int(i) % grid.columns, int(i) / grid.columns);
    }
  };
  std::vector<std::future<void>> workers(
      std::clamp<size_t>(std::thread::hardware_concurrency(), 1, tiles.size()));
  for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows what a worker threw. The other futures then wait in their destructors, so no thread
  // outlives the locals it refers to.
  for (std::future<void>& worker : workers) worker.get();
  return tiles;
}

std::shared_ptr<const dtNavMesh> Bake(const NavGeometry& geometry) {
  const TileGrid grid(geometry);
  const Vec3 origin = grid.world.min;
  const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                               kNavTileSize,
                               kNavTileSize,
                               int(grid.solids.size()),
                               kMostPolygonsInTile};
  auto mesh = std::make_shared<dtNavMesh>();
  bool failed = dtStatusFailed(mesh->init(&params));
  for (NavTile& tile : BakeTiles(grid)) {
    if (failed || !tile.data) continue;
    // With DT_TILE_FREE_DATA the mesh frees the buffer itself, which is why the tile gives it up.
    failed = dtStatusFailed(mesh->addTile(tile.data.release(), tile.size, DT_TILE_FREE_DATA, 0, nullptr));
  }
  if (failed) throw std::runtime_error("The navigation mesh could not be put together");
  return mesh;
}

}  // namespace

std::shared_ptr<const dtNavMesh> BakeNavMesh(const NavGeometry& geometry) {
  static std::map<size_t, std::shared_ptr<const dtNavMesh>> remembered;
  const size_t hash = HashOf(geometry);
  if (const auto known = remembered.find(hash); known != remembered.end()) return known->second;
  // A fifth geometry empties the whole memory. Meshes still in use live on through their shared
  // pointers.
  if (remembered.size() == kRememberedMeshes) remembered.clear();
  return remembered.emplace(hash, Bake(geometry)).first->second;
}

}  // namespace lanista
