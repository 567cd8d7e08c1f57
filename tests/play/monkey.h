#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "support/game.h"

namespace lanista {

// Plays at random: goes to things, uses them, and presses whatever is on the screen.
class Monkey {
 public:
  Monkey(Game& game, uint64_t seed) : game_(game), random_(seed) {}

  void Act();
  // Closes, answers and sits out whatever holds the player. False when nothing sets him free.
  bool GetFree();

 private:
  bool InEstate() const { return game_.SceneName() != "Menu"; }
  void VisitSomething();
  void PressSomething(std::string_view within = {});
  // A command that cannot be done, such as going to a thing that has just vanished, is no fault.
  void Try(const std::string& command);

  Game& game_;
  Rng random_;
};

}  // namespace lanista
