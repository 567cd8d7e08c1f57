#pragma once

#include "engine/core/world.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/trigger_tracker.h"

namespace lanista {

class DynamicBody;
class Ragdoll;
class RigidBody;

// A scene's Bullet world. Colliders tell it when they move, so one that stands still costs nothing.
class PhysicsSystem : public System {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kPhysics;

  explicit PhysicsSystem(World& world);

  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  void MarkMoved(ColliderProxy& proxy);

  // Every collider that may reach into the bounds.
  void ForEachIn(const Bounds& bounds, const std::function<void(ColliderProxy&)>& visit);
  std::optional<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float reach,
                             const std::function<bool(const ColliderProxy&)>& accept);

  btDiscreteDynamicsWorld& Dynamics() { return dynamics_; }

  void FixedStep() override;
  void Advance() override;

  // The live ones keep themselves listed here.
  std::vector<RigidBody*> rigidBodies;
  std::vector<Ragdoll*> ragdolls;
  std::vector<DynamicBody*> dynamicBodies;

 private:
  void CatchUp();
  void WakeBodiesAt(const ColliderProxy& proxy);

  World& world_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  TriggerTracker triggers_{*this};
  std::vector<ColliderProxy*> stale_;
  uint64_t nextSerial_ = 0;
};

inline PhysicsSystem& PhysicsOf(World& world) { return world.GetSystem<PhysicsSystem>(); }

// Whether bodies and ragdolls come to rest against it.
inline bool StopsBodies(const ColliderProxy& proxy) {
  return !proxy.body && proxy.collider.Role() != ColliderRole::kCharacter && !proxy.collider.IsTrigger();
}

}  // namespace lanista
