/*
 * Keeps Bullet's world in step with the scene's colliders and bodies, and answers queries against
 * it. A collider that moves is only put on a stale list; CatchUp renews its shape, its box and its
 * mark in the trigger tracker before a query, a simulation step or the trigger report reads them.
 * A fixed step hands the bodies what was asked of them, simulates if anything is awake, and reads
 * the velocities back. Advance poses the objects and then reports the triggers.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/physics/dynamic_body.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"

namespace lanista {
namespace {

// With fewer, something as small as a die sinks into its table and jitters.
constexpr int kSubsteps = 4;
constexpr float kLongestCast = 10000;

// Bullet's bodies share the broad phase with the colliders, and have no proxy.
template <class Base>
struct ProxyVisitor : Base {
  explicit ProxyVisitor(const std::function<void(ColliderProxy&)>& visit) : visit(visit) {}
  bool process(const btBroadphaseProxy* entry) override {
    void* proxy = static_cast<btCollisionObject*>(entry->m_clientObject)->getUserPointer();
    if (proxy) visit(*static_cast<ColliderProxy*>(proxy));
    return true;
  }
  // A reference, so the function must outlive the visitor. A lambda passed straight in would
  // become a temporary that is gone before the search starts, which is why Cast names its own.
  const std::function<void(ColliderProxy&)>& visit;
};

// Bullet's own pools are sized for thousands of contacts, and take milliseconds to set up.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world), configuration_(SmallPools()) {
  // With a single contact point, a bucket that lands flat would be kicked over.
  configuration_.setConvexConvexMultipointIterations(4, 3);
  // Bullet then renews only the boxes of active objects at each step. Colliders are put to sleep
  // in Add, so theirs change only when CatchUp asks for it.
  dynamics_.setForceUpdateAllAabbs(false);
  dynamics_.setGravity(ToBullet(kGravity));
  // Slower landings than this do not bounce, so things come to rest.
  dynamics_.getSolverInfo().m_restitutionVelocityThreshold = 0.7F;
}

void PhysicsSystem::Add(ColliderProxy& proxy) {
  const ColliderRole role = proxy.collider.Role();
  proxy.serial = nextSerial_++;
  proxy.body = proxy.collider.Owner().GetInParents<RigidBody>();
  proxy.scenery = world_.FrameNumber() == 0 && !proxy.body && role != ColliderRole::kMovable &&
                  role != ColliderRole::kCharacter;
  proxy.object.setActivationState(ISLAND_SLEEPING);
  // Both sides' masks must agree before Bullet makes contacts. With a mask of 0, triggers,
  // characters and the colliders of rigid bodies can still be found by queries but stop nothing.
  dynamics_.addCollisionObject(&proxy.object, kSceneryGroup,
                               StopsBodies(proxy) ? kBodyGroup | kLimbGroup : 0);
  triggers_.MarkChanged(proxy);
}

// Bodies are woken first, since that reads the broad phase entry which removeCollisionObject
// destroys. The stale list and the tracker hold plain pointers, so both must let go of the proxy
// here.
void PhysicsSystem::Remove(ColliderProxy& proxy) {
  WakeBodiesAt(proxy);
  if (proxy.stale) std::erase(stale_, &proxy);
  triggers_.Forget(proxy);
  dynamics_.removeCollisionObject(&proxy.object);
}

void PhysicsSystem::MarkMoved(ColliderProxy& proxy) {
  // The flag keeps a proxy on the list once, however often it moves between two calls of CatchUp.
  if (!std::exchange(proxy.stale, true)) stale_.push_back(&proxy);
}

void PhysicsSystem::CatchUp() {
  for (ColliderProxy* proxy : stale_) {
    // Before the update, while the box still tells where the collider was: what rested on it there
    // has to fall.
    WakeBodiesAt(*proxy);
    proxy->stale = false;
    proxy->Update();
    dynamics_.updateSingleAabb(&proxy->object);
    triggers_.MarkChanged(*proxy);
  }
  stale_.clear();
}

// What lay on a collider must fall when it goes.
void PhysicsSystem::WakeBodiesAt(const ColliderProxy& proxy) {
  if (!StopsBodies(proxy)) return;
  const btBroadphaseProxy& place = *proxy.object.getBroadphaseHandle();
  for (DynamicBody* body : dynamicBodies) {
    const btBroadphaseProxy& other = *body->Raw().getBroadphaseHandle();
    if (TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, other.m_aabbMin, other.m_aabbMax))
      body->Raw().activate();
  }
}

void PhysicsSystem::ForEachIn(const Bounds& bounds, const std::function<void(ColliderProxy&)>& visit) {
  CatchUp();
  ProxyVisitor<btBroadphaseAabbCallback> visitor(visit);
  broadphase_.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
}

std::optional<RayHit> PhysicsSystem::Cast(Vec3 origin, float radius, Vec3 direction, float reach,
                                          const std::function<bool(const ColliderProxy&)>& accept) {
  direction = Normalized(direction);
  if (direction == Vec3(0)) return std::nullopt;
  // An endless reach would give the ray an end that is not finite.
  reach = std::min(reach, kLongestCast);
  CatchUp();

  std::optional<RayHit> nearest;
  const std::function<void(ColliderProxy&)> test = [&](const ColliderProxy& proxy) {
    if (!accept(proxy)) return;
    const std::optional<RayHit> hit =
        proxy.Cast(origin, radius, direction, nearest ? nearest->distance : reach);
    if (hit) nearest = hit;
  };
  ProxyVisitor<btBroadphaseRayCallback> visitor(test);
  for (int axis = 0; axis < 3; ++axis) {
    // What Bullet's box test wants prepared: the inverse direction, with a huge number in place of
    // a division by zero, and which axes run backwards.
    visitor.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    visitor.m_signs[axis] = direction[axis] < 0;
  }
  visitor.m_lambda_max = reach;
  // The last two arguments widen the boxes by the radius, so that a thick cast also finds what its
  // middle line would miss.
  broadphase_.rayTest(ToBullet(origin), ToBullet(origin + direction * reach), visitor,
                      ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
  return nearest;
}

void PhysicsSystem::FixedStep() {
  // This comes before the check for awake bodies, because it may build a body or wake one.
  for (RigidBody* body : rigidBodies) body->BeforeStep();
  for (DynamicBody* body : dynamicBodies) body->RememberPose();
  if (std::ranges::none_of(dynamicBodies, &DynamicBody::IsAwake)) return;

  CatchUp();
  for (int substep = 0; substep < kSubsteps; ++substep) {
    for (DynamicBody* body : dynamicBodies) body->BeforeSubstep();
    // With 0 as its own substep count Bullet advances by exactly the time given, rather than
    // saving it up for steps of its own length.
    dynamics_.stepSimulation(World::kFixedStep / kSubsteps, 0);
    for (DynamicBody* body : dynamicBodies) body->AfterSubstep();
  }
  for (RigidBody* body : rigidBodies) body->AfterStep();
}

void PhysicsSystem::Advance() {
  for (RigidBody* body : rigidBodies) body->Present(world_.FixedStepFraction());
  for (Ragdoll* ragdoll : ragdolls) ragdoll->Present(world_.FixedStepFraction());
  // Posing may have moved colliders. The stale list must also be empty before the report: the
  // tracker's searches call CatchUp too, and a proxy marked there would grow the list the tracker
  // is walking through.
  CatchUp();
  triggers_.Report(world_.DeltaTime());
}

}  // namespace lanista
