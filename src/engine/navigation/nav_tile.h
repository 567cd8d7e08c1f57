#pragma once

#include <span>

#include <DetourAlloc.h>

#include "engine/physics/shape.h"

namespace lanista {

// Fine enough to keep a way open through a doorway 1.2 wide, whichever way it faces.
constexpr float kNavCell = 0.125F;
constexpr float kNavCellHeight = 0.02F;
constexpr int kNavTileCells = 96;
constexpr float kNavTileSize = kNavTileCells * kNavCell;
// A tile looks this far into its neighbours, so that their edges agree.
constexpr int kNavBorderCells = 5;

struct NavSolid {
  const Shape* shape;
  Bounds bounds;
  bool ground;
};

struct NavTile {
  struct Free {
    void operator()(unsigned char* data) const { dtFree(data); }
  };

  // None where there is nothing to walk on.
  std::unique_ptr<unsigned char, Free> data;
  int size = 0;
};

// One square of a mesh that covers `world`. Among the solids, ground comes before obstacles.
NavTile BakeNavTile(std::span<const NavSolid> solids, const Bounds& world, int column, int row);

}  // namespace lanista
