#include "engine/physics/capsule_mover.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace lanista {
namespace {

// Overlaps shallower than this are left alone, so that resting on something is perfectly still.
constexpr float kSlack = 0.0005F;
constexpr int kMostPushes = 10;
constexpr int kMostStrides = 200;

// Clears a second wall without leaving the first. Pushed straight off each in turn, it would shake in
// corners.
Vec3 AlongWall(Vec3 push, Vec3 wallNormal) {
  const Vec3 along = glm::cross(wallNormal, kUp);
  const float gain = glm::dot(along, Normalized(push));
  return std::abs(gain) > 0.1F ? along * (Length(push) / gain) : push;
}

// One Move. The capsule goes in strides too short to pass through anything, and after each is pushed out
// of what it overlaps: straight up from what it can stand on, and sideways from the rest.
class Passage {
 public:
  Passage(CapsuleMover& mover, std::optional<float> footing)
      : center(mover.Owner().Position() + mover.Center()),
        footing(footing),
        mover_(mover),
        radius_(mover.Radius() + CapsuleMover::kSkinWidth),
        halfAxis_(std::max(mover.Height() / 2 - mover.Radius(), 0.0F)),
        flattestWall_(std::cos(Radians(mover.slopeLimit))),
        probe_(radius_, 2 * halfAxis_) {}

  void Go(Vec3 motion) {
    const Vec3 around(Length(motion) + halfAxis_ + 2 * radius_);
    PhysicsOf(mover_.GetWorld())
        .ForEachIn({center - around, center + around}, [&](const ColliderProxy& proxy) {
          if (!proxy.collider.IsTrigger() && !proxy.collider.Owner().IsInside(mover_.Owner()))
            nearby_.push_back(&proxy);
        });
    const int strides = std::min(1 + Truncate(Length(motion) / (radius_ / 3)), kMostStrides);
    const Vec3 stride = Normalized(motion) * std::min(Length(motion) / float(strides), radius_ / 3);
    for (int i = 0; i < strides; ++i) {
      Shift(Flat(stride));
      if (stride.y == 0) continue;
      grounded = false;
      Shift({0, stride.y, 0});
    }
  }

  Vec3 center;
  std::optional<float> footing;
  bool grounded = false;
  std::vector<RayHit> hits;

 private:
  struct Push {
    Vec3 shift{0};
    RayHit hit;
    bool supports = false;
  };

  void Shift(Vec3 shift) {
    const Vec3 start = center;
    center += shift;
    if (Settle(start, shift.y < 0) && glm::dot(center - start, Flat(shift)) >= 0) return;
    // Wedged in a narrow gap, or thrown back out of it. One that was caught inside something to begin with
    // must get out.
    const Vec3 wedged = std::exchange(center, start);
    if (NextPush(start, false)) center = wedged;
  }

  bool Settle(Vec3 start, bool falling) {
    Vec3 lastWall(0);
    for (int i = 0; i < kMostPushes; ++i) {
      const std::optional<Push> push = NextPush(start, falling);
      if (!push) return true;
      const bool sideways = push->shift.y == 0;
      center += sideways ? AlongWall(push->shift, lastWall) : push->shift;
      if (sideways) lastWall = Normalized(push->shift);
      if (push->supports) {
        grounded = true;
        footing = push->hit.point.y;
      }
      if (std::ranges::count(hits, push->hit.collider, &RayHit::collider) == 0) hits.push_back(push->hit);
    }
    return false;
  }

  // Walking, walls come first, so the foot of a wall is not taken for a step. Falling, floors do.
  std::optional<Push> NextPush(Vec3 start, bool falling) const {
    std::optional<Push> best;
    const auto rank = [falling](const Push& push) {
      return std::pair(push.supports == falling, Length(push.shift));
    };
    const Vec3 half(radius_, halfAxis_ + radius_, radius_);
    for (const ColliderProxy* proxy : nearby_) {
      const btBroadphaseProxy& place = *proxy->object.getBroadphaseHandle();
      if (!TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, ToBullet(center - half),
                                ToBullet(center + half)))
        continue;
      proxy->FindOverlaps(probe_, center, [&](const Contact& contact) {
        if (contact.gap > -kSlack) return;
        const Push push = PushFrom(*proxy, contact, start);
        if (Length(push.shift) > kSlack && (!best || rank(push) > rank(*best))) best = push;
      });
    }
    return best;
  }

  Push PushFrom(const ColliderProxy& proxy, const Contact& contact, Vec3 start) const {
    const RayHit hit{&proxy.collider, contact.point, contact.normal};
    const Vec3 away = Normalized(Flat(contact.normal));
    // People block the way but never shove: one walking by could push the capsule through a wall.
    if (proxy.collider.Role() == ColliderRole::kCharacter) {
      return {away * std::clamp(glm::dot(start - center, away), 0.0F, -contact.gap), hit};
    }
    if (const std::optional<Vec3> foothold = Foothold(proxy, contact)) {
      const float aside = std::min(Length(Flat(*foothold - center)), radius_);
      const float lift = foothold->y + std::sqrt(radius_ * radius_ - aside * aside) - (center.y - halfAxis_);
      return {kUp * lift, {&proxy.collider, *foothold, contact.normal}, true};
    }
    if (contact.normal.y < 0) return {contact.normal * -contact.gap, hit};
    return {away * (-contact.gap / Length(Flat(contact.normal))), hit};
  }

  // A gentle slope, or the edge of a level top that is no more than a step up.
  std::optional<Vec3> Foothold(const ColliderProxy& proxy, const Contact& contact) const {
    if (contact.normal.y >= flattestWall_) return contact.point;
    const float highest = footing.value_or(center.y - halfAxis_ - radius_) + mover_.stepHeight + 0.01F;
    if (contact.point.y > highest) return std::nullopt;
    const Vec3 beyond = Flat(contact.point) - Normalized(Flat(contact.normal)) * 0.02F + kUp * highest;
    const std::optional<RayHit> top = proxy.Cast(beyond, 0, -kUp, highest - contact.point.y + 0.05F);
    if (!top || top->normal.y < flattestWall_) return std::nullopt;
    return Vec3(contact.point.x, std::max(top->point.y, contact.point.y), contact.point.z);
  }

  CapsuleMover& mover_;
  float radius_;
  float halfAxis_;
  float flattestWall_;
  btCapsuleShape probe_;
  std::vector<const ColliderProxy*> nearby_;
};

}  // namespace

CapsuleMover::CapsuleMover(float radius, float height)
    : Collider(Shape::Capsule(radius, height, {0, height / 2 + kSkinWidth, 0}), ColliderRole::kCharacter) {}

void CapsuleMover::Teleport(Vec3 position) {
  Owner().SetPosition(position);
  grounded_ = false;
  velocity_ = Vec3(0);
}

void CapsuleMover::Move(Vec3 motion) {
  if (!IsLive()) return;
  // Time stands still: it stays as it is, grounded or not.
  if (motion == Vec3(0)) {
    velocity_ = Vec3(0);
    return;
  }
  Passage passage(*this, grounded_ ? std::optional(footing_) : std::nullopt);
  const Vec3 start = passage.center;
  passage.Go(motion);

  const Vec3 travel = passage.center - start;
  Owner().SetPosition(Owner().Position() + travel);
  velocity_ = DeltaTime() > 0 ? travel / DeltaTime() : Vec3(0);
  grounded_ = passage.grounded;
  footing_ = passage.footing.value_or(0);
  if (!onHit) return;
  for (const RayHit& hit : passage.hits) onHit(hit, Normalized(motion));
}

}  // namespace lanista
