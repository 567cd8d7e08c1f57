#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"

namespace lanista {

class PhysicsSystem;

// Knows what is inside which trigger. Only what has moved or appeared is looked at again.
class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsSystem& physics) : physics_(physics) {}

  void MarkChanged(ColliderProxy& proxy);
  // What is hidden or destroyed leaves its triggers without an exit.
  void Forget(ColliderProxy& proxy);
  // Calls the hooks for all that has changed in a frame of this length.
  void Report(float seconds);

 private:
  struct Pair {
    ColliderProxy* one;
    ColliderProxy* other;
    // False for one that has only passed through.
    bool touching;
  };
  struct Event {
    Ref<Collider> one;
    Ref<Collider> other;
    void (Component::*hook)(Collider&);
  };
  using Pairs = std::map<std::pair<uint64_t, uint64_t>, Pair>;

  void FindPairs(ColliderProxy& proxy, float seconds, Pairs& found);
  std::vector<Event> Update(float seconds);

  PhysicsSystem& physics_;
  std::vector<ColliderProxy*> changed_;
  Pairs inside_;
};

}  // namespace lanista
