/*
 * Answers questions about the walkable ground by running Detour queries on the baked mesh.
 * FindPath snaps both ends to the mesh, finds the chain of polygons between them, draws corners
 * through it and lets Straighten drop those that a ray can skip. Slide serves short steps and
 * needs no search. Even the const methods write to the working memory of the one shared query, so
 * an instance serves one thread at a time.
 */
#include "engine/navigation/nav_mesh.h"

#include <array>
#include <cfloat>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/navigation_system.h"

namespace lanista {
namespace {

// A search that runs out of nodes still yields the way to the nearest polygon it reached, so a
// very long route comes out incomplete, not empty.
constexpr int kSearchNodes = 16384;
constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;
constexpr size_t kCornersLookedAhead = 6;

// The default filter refuses a polygon with no flags, which is why baking sets one on each.
const dtQueryFilter kAnyGround;

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i)
    length += Distance(corners[i - 1].position, corners[i].position);
  return length;
}

const NavMesh& NavMesh::Of(World& world) { return world.GetSystem<NavigationSystem>().Mesh(); }

void NavMesh::FreeQuery::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(std::shared_ptr<const dtNavMesh> mesh)
    : mesh_(std::move(mesh)), query_(dtAllocNavMeshQuery()) {
  // The query keeps a bare pointer to the mesh. As mesh_ is declared before query_, the query is
  // freed first.
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) throw std::bad_alloc();
}

NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float reach) const {
  const Vec3 extent(reach);
  NavPoint nearest;
  query_->findNearestPoly(&point.x, &extent.x, &kAnyGround, &nearest.polygon, &nearest.position.x);
  // The search covers a box, whose corners lie farther off than the reach. With a reach of 2, a
  // point 1.5 away along both x and z is 2.12 away and is refused.
  if (nearest.polygon == 0 || Distance(nearest.position, point) > reach) return std::nullopt;
  return nearest;
}

std::optional<NavPoint> NavMesh::NearestAnywhere(Vec3 point) const {
  // Small boxes come first, so a point close to the ground is settled by looking at few polygons.
  for (const float reach : {0.5F, 3.0F, 20.0F}) {
    if (const std::optional<NavPoint> nearest = Nearest(point, reach)) return nearest;
  }
  return std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const std::optional<NavPoint> start = NearestAnywhere(from);
  if (!start) return {};
  // A goal with no ground within 20 becomes the start, and the path then stays where it begins.
  NavPoint end = NearestAnywhere(to).value_or(*start);

  std::array<dtPolyRef, kMostPolygons> polygons;
  int polygonCount = 0;
  query_->findPath(start->polygon, end.polygon, &start->position.x, &end.position.x, &kAnyGround,
                   polygons.data(), &polygonCount, kMostPolygons);
  if (polygonCount == 0) return {};
  const dtPolyRef last = polygons[size_t(polygonCount - 1)];
  NavPath path{.complete = last == end.polygon && Distance(end.position, to) < 1};
  // The search stopped short of the goal, so the path ends at the point of its last polygon that
  // is closest to the goal.
  if (last != end.polygon) {
    end.polygon = last;
    query_->closestPointOnPoly(last, &to.x, &end.position.x, nullptr);
  }

  std::array<Vec3, kMostCorners> corners;
  std::array<dtPolyRef, kMostCorners> entered;
  int cornerCount = 0;
  query_->findStraightPath(&start->position.x, &end.position.x, polygons.data(), polygonCount, &corners[0].x,
                           nullptr, entered.data(), &cornerCount, kMostCorners);
  path.corners.push_back(*start);
  // The first and last corners are left to the start and end, which know their polygons; Detour
  // reports 0 for the last one. Of 5 corners, 1 to 3 are copied.
  for (size_t i = 1; i + 1 < size_t(cornerCount); ++i) path.corners.push_back({corners[i], entered[i]});
  path.corners.push_back(end);
  Straighten(path.corners);
  return path;
}

bool NavMesh::IsInSight(NavPoint from, NavPoint to) const {
  // A corner lies on the very edge of its polygon, where a ray may find itself outside.
  const Vec3 nudge = Normalized(to.position - from.position) * 0.01F;
  const std::optional<NavPoint> start = Nearest(from.position + nudge, 0.3F);
  if (!start) return false;
  const Vec3 end = to.position - nudge;
  std::array<dtPolyRef, kMostPolygons> crossed;
  dtRaycastHit hit{.path = crossed.data(), .maxPath = kMostPolygons};
  query_->raycast(start->polygon, &start->position.x, &end.x, &kAnyGround, 0, &hit);
  // Detour sets t to FLT_MAX when the ray meets no wall; 0.4 would mean a wall two fifths of the
  // way along.
  if (hit.t != FLT_MAX || hit.pathCount == 0) return false;
  // The ray knows nothing of height, and may have ended on another floor.
  Vec3 reached = end;
  query_->closestPointOnPoly(crossed[size_t(hit.pathCount - 1)], &end.x, &reached.x, nullptr);
  // A ray that ends at height 0 below a target at height 3 is off by 3, so the target is not in
  // sight.
  return std::abs(reached.y - end.y) < 0.5F;
}

// The search goes by the middles of edges, which leaves needless bends on open ground.
void NavMesh::Straighten(std::vector<NavPoint>& corners) const {
  for (size_t from = 0; from + 2 < corners.size(); ++from) {
    // The farthest corner is tried first. From corner 0 of 10 it tries 6 down to 2, and if 4 is in
    // sight, 1 to 3 go. The two ends of the path are never erased.
    for (size_t to = std::min(from + kCornersLookedAhead, corners.size() - 1); to > from + 1; --to) {
      if (!IsInSight(corners[from], corners[to])) continue;
      corners.erase(corners.begin() + ptrdiff_t(from + 1), corners.begin() + ptrdiff_t(to));
      break;
    }
  }
}

NavPoint NavMesh::Slide(NavPoint from, Vec3 toward) const {
  std::array<dtPolyRef, 32> crossed;
  int count = 0;
  Vec3 reached = from.position;
  query_->moveAlongSurface(from.polygon, &from.position.x, &toward.x, &kAnyGround, &reached.x, crossed.data(),
                           &count, int(crossed.size()));
  if (count == 0) return from;
  NavPoint end{reached, crossed[size_t(count - 1)]};
  // Detour's move does not follow the ground's height, so the height is read from the polygon it
  // ended on.
  query_->closestPointOnPoly(end.polygon, &reached.x, &end.position.x, nullptr);
  return end;
}

}  // namespace lanista
