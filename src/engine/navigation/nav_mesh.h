#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace lanista {

class World;

// A point on the mesh and the polygon that holds it. Polygon 0 is off the mesh.
struct NavPoint {
  Vec3 position{0};
  uint32_t polygon = 0;
};

struct NavPath {
  // From the start to the end, both included. Empty when there is no ground near the start.
  std::vector<NavPoint> corners;
  // False when it only leads as near to the goal as one can get.
  bool complete = false;

  float Length() const;
};

// Where a person can walk: the scene's ground colliders, less a body's width around its obstacles.
//   NavPath path = NavMesh::Of(world).FindPath(player.Position(), bed.Position());
class NavMesh {
 public:
  // Baked the first time it is asked for, so ask only once the scene is built.
  static const NavMesh& Of(World& world);

  explicit NavMesh(std::shared_ptr<const dtNavMesh> mesh);
  ~NavMesh();

  std::optional<NavPoint> Nearest(Vec3 point, float reach = 2) const;
  NavPath FindPath(Vec3 from, Vec3 to) const;
  // Goes a short way over the ground toward a point, sliding along any edge in the way.
  NavPoint Slide(NavPoint from, Vec3 toward) const;

 private:
  struct FreeQuery {
    void operator()(dtNavMeshQuery* query) const;
  };

  std::optional<NavPoint> NearestAnywhere(Vec3 point) const;
  bool IsInSight(NavPoint from, NavPoint to) const;
  void Straighten(std::vector<NavPoint>& corners) const;

  std::shared_ptr<const dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;
};

}  // namespace lanista
