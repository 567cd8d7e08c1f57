#pragma once

#include <array>

#include "arena/fight/gladiatorvs_manager.h"

namespace lanista {

class Label;
class Slider;
class Widget;

// A health bar for everyone who entered: the enemy's side on the left, the player's on the right.
class ArenaHud : public Component {
 public:
  struct Bar {
    Widget* row = nullptr;
    Slider* slider = nullptr;
    Label* name = nullptr;
    Label* health = nullptr;
  };
  using Bars = std::array<Bar, GladiatorvsManager::kTeamSize>;

  void OnLateFrame() override;

  Bars leftGladiatorObj;
  Bars rightGladiatorObj;
};

}  // namespace lanista
