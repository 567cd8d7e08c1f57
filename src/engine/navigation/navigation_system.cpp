/*
 * Gathers the scene's still colliders into a mesh when one is first asked for, and moves the
 * agents over it on each advance.
 */
#include "engine/navigation/navigation_system.h"

#include "engine/navigation/nav_baker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace lanista {
namespace {

NavGeometry GeometryOf(const World& world) {
  NavGeometry geometry;
  for (const Collider* collider : world.Root().GetInChildren<Collider>()) {
    const bool ground = collider->Role() == ColliderRole::kGround;
    if (!ground && collider->Role() != ColliderRole::kObstacle) continue;
    const Object& object = collider->Owner();
    // Whatever moves with a body or an agent is left out, as the baked mesh would not follow it.
    if (object.GetInParents<RigidBody>() || object.GetInParents<NavAgent>()) continue;
    (ground ? geometry.ground : geometry.obstacles).push_back(collider->WorldShape());
  }
  return geometry;
}

}  // namespace

const NavMesh& NavigationSystem::Mesh() {
  if (!mesh_) mesh_.emplace(BakeNavMesh(GeometryOf(world_)));
  return *mesh_;
}

void NavigationSystem::Advance() {
  crowd_.clear();
  // All positions are noted before anyone walks, so the agents' order does not change what they
  // see of each other.
  for (const NavAgent* agent : agents) crowd_.push_back({agent, agent->Owner().Position(), agent->radius});
  for (NavAgent* agent : agents) agent->Walk(Mesh(), crowd_, world_.DeltaTime());
}

}  // namespace lanista
