/*
 * Turns the movement of colliders into enter and exit hooks. Proxies are marked as they change;
 * Report then has Update search around each marked one, compare the pairs found with those
 * remembered as inside, and list the events. The hooks are called only when that is done, since
 * they may change the scene and with it these lists.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/physics_system.h"

namespace lanista {
namespace {

// A long frame can carry a runner clean through a trigger, so the way it came is searched as well.
// Whatever went faster than this was put there, and crossed nothing.
constexpr float kFastestWalk = 8;
constexpr float kSearchStride = 0.4F;

// Asked in one direction only, so FindPairs asks it both ways round. Scenery is noticed only by
// triggers that belong to a rigid body.
bool Notices(const ColliderProxy& trigger, const ColliderProxy& visitor) {
  if (!trigger.collider.IsTrigger() || (visitor.scenery && !trigger.body)) return false;
  if (trigger.body && trigger.body == visitor.body) return false;
  return &trigger.collider.Owner() != &visitor.collider.Owner();
}

bool Touch(const ColliderProxy& moving, Vec3 shift, const ColliderProxy& other) {
  // A mesh is not convex and so must be the side that is tested against. Then the other shape
  // moves the opposite way: shifting the mesh by 2 is the same as shifting the other by -2.
  if (moving.shape.mesh)
    return moving.Touches(other.Convex(), ToBullet(other.shape.center - shift, other.shape.rotation));
  return other.Touches(moving.Convex(), ToBullet(moving.shape.center + shift, moving.shape.rotation));
}

bool PassedThrough(const ColliderProxy& moving, Vec3 back, const ColliderProxy& other) {
  // Both ends are left out. A way of 1.3 gives 3 samples, at a quarter, a half and three quarters;
  // one shorter than a stride gives none.
  const int samples = int(Length(back) / kSearchStride);
  for (int i = 1; i <= samples; ++i) {
    if (Touch(moving, back * (float(i) / float(samples + 1)), other)) return true;
  }
  return false;
}

// By index, and asking again each time: a hook may add components or hide either object.
void Tell(Collider& listener, Collider& about, void (Component::*hook)(Collider&)) {
  const Object& object = listener.Owner();
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsLive()) (component.*hook)(about);
  }
}

}  // namespace

void TriggerTracker::MarkChanged(ColliderProxy& proxy) {
  if (!std::exchange(proxy.unseen, true)) changed_.push_back(&proxy);
}

void TriggerTracker::Forget(ColliderProxy& proxy) {
  if (proxy.unseen) std::erase(changed_, &proxy);
  std::erase_if(
      inside_, [&](const auto& entry) { return entry.second.one == &proxy || entry.second.other == &proxy; });
}

void TriggerTracker::Report(float seconds) {
  for (const Event& event : Update(seconds)) {
    // Asked for each event, as an earlier hook may have hidden or destroyed either collider.
    if (!event.one || !event.other || !event.one->IsLive() || !event.other->IsLive()) continue;
    Tell(*event.one, *event.other, event.hook);
    Tell(*event.other, *event.one, event.hook);
  }
}

void TriggerTracker::FindPairs(ColliderProxy& proxy, float seconds, Pairs& found) {
  // Points from the present place back to the last one seen.
  Vec3 back = std::exchange(proxy.lastSeen, proxy.shape.center) - proxy.shape.center;
  // A pair with still scenery is found from its other side.
  if (proxy.scenery && !proxy.collider.IsTrigger() && back == Vec3(0)) return;
  // In a frame of 0.1 seconds, anything that moved further than 0.8 was put there.
  if (Length(back) > kFastestWalk * seconds) back = Vec3(0);
  const btBroadphaseProxy& place = *proxy.object.getBroadphaseHandle();
  // Grown only towards where it came from: a way back of -2 along X lowers the minimum by 2 and
  // leaves the maximum.
  const Bounds swept{FromBullet(place.m_aabbMin) + glm::min(back, Vec3(0)),
                     FromBullet(place.m_aabbMax) + glm::max(back, Vec3(0))};

  physics_.ForEachIn(swept, [&](ColliderProxy& other) {
    if (!Notices(proxy, other) && !Notices(other, proxy)) return;
    // Smaller serial first, so that a pair has the same key whichever side finds it.
    const Pairs::key_type key = std::minmax(proxy.serial, other.serial);
    const bool touching = Touch(proxy, Vec3(0), other);
    // The way back is not searched for a pair already inside: it would find the overlap just left,
    // and hold up the exit.
    if (touching || (!inside_.contains(key) && PassedThrough(proxy, back, other))) {
      found.try_emplace(key, Pair{&proxy, &other, touching});
    }
  });
}

std::vector<TriggerTracker::Event> TriggerTracker::Update(float seconds) {
  Pairs found;
  for (ColliderProxy* proxy : changed_) FindPairs(*proxy, seconds, found);

  std::vector<Event> events;
  const auto note = [&](const Pair& pair, void (Component::*hook)(Collider&)) {
    events.push_back({&pair.one->collider, &pair.other->collider, hook});
  };
  std::erase_if(inside_, [&](const auto& entry) {
    const Pair& pair = entry.second;
    // A pair in which neither has changed was not searched for, so its absence from what was found
    // means nothing.
    const bool left = (pair.one->unseen || pair.other->unseen) && !found.contains(entry.first);
    if (left) note(pair, &Component::OnTriggerExit);
    return left;
  });
  for (const auto& [key, pair] : found) {
    if (inside_.contains(key)) continue;
    note(pair, &Component::OnTriggerEnter);
    // A pair that only passed through gets its enter and exit together and is not remembered.
    if (pair.touching)
      inside_.emplace(key, pair);
    else
      note(pair, &Component::OnTriggerExit);
  }

  // Only now, since the search for exits reads the flags, and still before the hooks run, so that
  // what they move is marked for the next report.
  for (ColliderProxy* proxy : changed_) proxy->unseen = false;
  changed_.clear();
  return events;
}

}  // namespace lanista
