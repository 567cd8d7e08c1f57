#pragma once

#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"

namespace lanista {

// Walks its object over the navigation mesh and stops exactly on the destination. It steps aside for other
// agents but is never held up by them. Disabling or hiding it drops its path. To be seen by rays and
// triggers its object also needs a Collider.
//   agent.speed = 1;
//   agent.SetDestination(spot.Position());
class NavAgent : public Component {
 public:
  // The path exists on return. One that cannot be reached is approached as near as the mesh allows.
  // Repeating the destination costs nothing, and a disabled agent ignores the call.
  void SetDestination(Vec3 destination);
  // Its own position when it has none.
  Vec3 Destination() const;
  // Along the path; 0 when it has arrived or has nowhere to go.
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity_; }
  // Puts it exactly there, on the mesh or off it, and drops its path.
  void Warp(Vec3 position);
  void ResetPath();

  void OnEnabled() override;
  void OnDisabled() override;

  float speed = 1;
  // Whether it turns to face the way it walks, and how many degrees a second.
  bool updateRotation = true;
  float angularSpeed = 360;
  // The room that others try to leave it.
  float radius = 0.3F;

 private:
  friend class NavigationSystem;

  struct Neighbour {
    const NavAgent* agent;
    Vec3 position;
    float radius;
  };

  void Plan();
  void Walk(const NavMesh& mesh, std::span<const Neighbour> crowd, float seconds);
  void FollowPath(const NavMesh& mesh, float distance);
  void GiveWay(std::span<const Neighbour> crowd, float stride);

  std::optional<Vec3> destination_;
  // The corners still ahead, the next one last.
  std::vector<NavPoint> ahead_;
  // Its progress along the path, which nothing hinders, and how far aside of that it has stepped.
  NavPoint onPath_;
  Vec3 aside_{0};
  Vec3 heading_{0};
  float remaining_ = 0;
  Vec3 velocity_{0};
  // Where this last put its object, to tell when something else has moved it.
  Vec3 placed_{0};
};

}  // namespace lanista
