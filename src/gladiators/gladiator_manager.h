#pragma once

#include <vector>

#include "engine/core/component.h"

namespace lanista {

class Gladiator;

// The pool of gladiator objects. Those away in the arena or on an expedition count as active.
class GladiatorManager : public Manager<GladiatorManager> {
 public:
  // In the pool's order.
  std::vector<Gladiator*> Active() const;
  int GetGladiatorCount() const { return int(Active().size()); }
  // None when the school is full.
  Gladiator* FirstFree() const;

  void SaveAll();
  void LoadAll();
  // The night's duties: potions wear off, then everyone eats.
  void EndDay();

  WireList<Gladiator> allGladiators{this, "allGladiators"};
};

}  // namespace lanista
