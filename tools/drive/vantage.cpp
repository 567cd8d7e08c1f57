#include "drive/vantage.h"

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/capsule_mover.h"
#include "player/body/camera_controller.h"
#include "player/body/first_person_controller.h"
#include "player/look/player_ray.h"

namespace lanista {
namespace {

// Comfortable distances first.
constexpr float kDistances[] = {1.6F, 1.2F, 2, 0.8F, 2.4F, 0.4F};
constexpr int kBearings = 24;
constexpr float kReach = PlayerRay::kReach - 0.25F;

// The thing's own colliders, or else those of its parts.
std::vector<Collider*> TargetsOf(const Object& thing) {
  std::vector<Collider*> targets = thing.GetInChildren<Collider>();
  const bool hasOwn = thing.Get<Collider>() != nullptr;
  std::erase_if(targets, [&](const Collider* collider) {
    const Object& owner = collider->Owner();
    return !collider->IsLive() || owner.GetLayer() == Layer::kIgnoreRaycast || (hasOwn && &owner != &thing);
  });
  return targets;
}

// Of a tall thing, eye level is tried before the middle; then the rest of it, for a view between bars.
std::vector<Vec3> AimPoints(const Bounds& bounds, Vec3 eye) {
  const Vec3 inset = glm::min(bounds.Size() * 0.25F, Vec3(0.4F));
  const Vec3 nearest = glm::clamp(eye, bounds.min + inset, bounds.max - inset);
  std::vector<Vec3> points{{bounds.Center().x, nearest.y, bounds.Center().z}, bounds.Center(), nearest};
  for (const float y : {0.0F, 0.35F, -0.35F}) {
    for (const float x : {0.0F, 0.25F, -0.25F}) {
      for (const float z : {0.0F, 0.25F, -0.25F})
        points.push_back(bounds.Center() + bounds.Size() * Vec3(x, y, z));
    }
  }
  return points;
}

// With a margin all round, since the view breathes.
bool IsClearShot(const Object& target, Vec3 eye, Vec3 point) {
  const Quat sight = LookRotation(point - eye);
  for (const Vec3 stray : {Vec3(0), kRight, -kRight, kUp, -kUp}) {
    const Vec3 direction = Normalized(sight * (kForward + stray * 0.005F));
    const auto hit = Raycast(target.GetWorld(), eye, direction, kReach, {.triggers = true});
    if (!hit || &hit->collider->Owner() != &target) return false;
  }
  return true;
}

// Where a ray from the middle of the bounds leaves them, seen from above.
Vec3 Rim(const Bounds& bounds, Vec3 direction) {
  const Vec3 reach = bounds.Size() * 0.5F / glm::max(glm::abs(direction), Vec3(0.001F));
  return bounds.Center() + direction * std::min(reach.x, reach.z);
}

std::optional<Vec3> Foothold(World& world, Vec3 near) {
  const std::optional<NavPoint> ground = NavMesh::Of(world).Nearest(near, 3);
  if (!ground || Overlaps(world, Shape::Capsule(0.3F, 1.4F, ground->position + kUp * 1.1F))) return {};
  return ground->position;
}

}  // namespace

bool CanBeLookedAt(const Object& thing) {
  return !thing.Tag().empty() || (thing.Get<Collider>() && !TargetsOf(thing).empty());
}

std::optional<Vec3> FindAim(const Object& thing, Vec3 eye) {
  for (const Collider* target : TargetsOf(thing)) {
    for (const Vec3 point : AimPoints(target->WorldBounds(), eye)) {
      if (IsClearShot(target->Owner(), eye, point)) return point;
    }
  }
  return {};
}

std::optional<Vec3> FindVantage(const Object& thing, int attempt) {
  World& world = thing.GetWorld();
  if (!CanBeLookedAt(thing)) {
    const std::optional<NavPoint> ground = NavMesh::Of(world).Nearest(thing.Position(), 10);
    return ground ? std::optional(ground->position) : std::nullopt;
  }
  const FirstPersonController& motor = *FirstPersonController::Instance;
  const Vec3 eyeHeight = kUp * motor.m_cameraController->Owner().LocalPosition().y;
  // Paths are tried from here, since the player may stand in a nook that none leads out of.
  const Vec3 heart = world.Find("atForum")->Position();
  for (const Collider* target : TargetsOf(thing)) {
    const Bounds bounds = target->WorldBounds();
    // From its front first, then further and further round either side.
    for (int tried = 0; tried < kBearings; ++tried) {
      const int i = (tried + attempt * 3) % kBearings;
      const float turn = float((i + 1) / 2 * (i % 2 ? 1 : -1)) * 360 / kBearings;
      const Vec3 away = Yaw(Heading(thing.Forward()) + turn) * kForward;
      for (const float distance : kDistances) {
        const auto feet = Foothold(world, Flat(Rim(bounds, away) + away * distance) + kUp * bounds.min.y);
        if (feet && FindAim(thing, *feet + eyeHeight) && NavMesh::Of(world).FindPath(heart, *feet).complete)
          return feet;
      }
    }
  }
  return {};
}

}  // namespace lanista
