#pragma once

#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"

namespace lanista {

// A scene's navigation mesh and the agents that walk on it.
class NavigationSystem : public System {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kNavigation;

  explicit NavigationSystem(World& world) : world_(world) {}

  const NavMesh& Mesh();
  void Advance() override;

  // The live ones keep themselves listed here.
  std::vector<NavAgent*> agents;

 private:
  World& world_;
  std::optional<NavMesh> mesh_;
  std::vector<NavAgent::Neighbour> crowd_;
};

}  // namespace lanista
