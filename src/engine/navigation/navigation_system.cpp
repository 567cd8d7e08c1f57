#include "engine/navigation/navigation_system.h"

#include "engine/navigation/nav_baker.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"

namespace lanista {
namespace {

NavGeometry GeometryOf(const World& world) {
  NavGeometry geometry;
  for (const Collider* collider : world.Root().GetInChildren<Collider>()) {
    const bool ground = collider->Role() == ColliderRole::kGround;
    if (!ground && collider->Role() != ColliderRole::kObstacle) continue;
    const Object& object = collider->Owner();
    if (object.GetInParents<RigidBody>() || object.GetInParents<NavAgent>()) continue;
    (ground ? geometry.ground : geometry.obstacles).push_back(collider->WorldShape());
  }
  return geometry;
}

// Beyond this, a walker takes no notice of someone standing.
constexpr float kNoticeRange = 2.5F;

}  // namespace

const NavMesh& NavigationSystem::Mesh() {
  if (!mesh_) mesh_.emplace(BakeNavMesh(GeometryOf(world_)));
  return *mesh_;
}

void NavigationSystem::Advance() {
  crowd_.clear();
  for (const NavAgent* agent : agents) crowd_.push_back({agent, agent->Owner().Position(), agent->radius});
  const size_t walkers = crowd_.size();
  for (NavAgent* agent : agents) {
    if (!agent->ahead_.empty()) AddBystanders(agent->Owner().Position());
    agent->Walk(Mesh(), crowd_, world_.DeltaTime());
    crowd_.resize(walkers);
  }
}

// People without an agent, the player among them, are only found near someone who walks.
void NavigationSystem::AddBystanders(Vec3 around) {
  const Bounds range{around - Vec3(kNoticeRange), around + Vec3(kNoticeRange)};
  PhysicsOf(world_).ForEachIn(range, [&](const ColliderProxy& proxy) {
    const Collider& collider = proxy.collider;
    if (collider.Role() != ColliderRole::kCharacter) return;
    const NavAgent* agent = collider.Owner().GetInParents<NavAgent>();
    if (agent && agent->IsEnabled()) return;
    const Bounds bounds = collider.WorldBounds();
    const Vec3 size = bounds.Size();
    crowd_.push_back({nullptr,
                      {bounds.Center().x, bounds.min.y, bounds.Center().z},
                      std::max(size.x, size.z) / 2,
                      dynamic_cast<const CapsuleMover*>(&collider) != nullptr});
  });
}

}  // namespace lanista
