#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "support/game.h"

namespace lanista {

// What the monkey got up to, so that a test can tell that it reached every corner.
struct MonkeyTally {
  // The player's panels that stood open at some moment.
  std::set<std::string> panels;
  // Items taken from one cell and put down in another, and the kinds of cell that they left or reached.
  int drags = 0;
  std::set<std::string> cellsReached;
  // Trips from the estate to the menu, and back by its buttons.
  int menuTrips = 0;
  int menuReturns = 0;
  int escapes = 0;
  // Texts typed into a field.
  int typed = 0;
  // On the estate's clock, while awake.
  double hours = 0;
};

// Plays at random: goes to things, uses them, and presses whatever is on the screen. Whenever it only moves
// items between cells, it checks that none was made or lost.
class Monkey {
 public:
  Monkey(Game& game, uint64_t seed) : game_(game), random_(seed) {}

  void Act();
  // Closes, answers and sits out whatever holds the player. False when nothing sets him free.
  bool GetFree();

  const MonkeyTally& Tally() const { return tally_; }

 private:
  bool InEstate() const { return game_.SceneName() != "Menu"; }
  void ActAtRandom();
  void VisitSomething();
  void PressSomething(std::string_view within = {});
  void TypeSomething();
  void PressKey(std::string_view key);
  // Runs an act that may move items but never makes or spends one, and checks that.
  void MoveItems(const std::function<void()>& act, const std::string& what);
  void Note();
  // A command that cannot be done, such as going to a thing that has just vanished, is no fault.
  void Try(const std::string& command);

  Game& game_;
  Rng random_;
  MonkeyTally tally_;
};

}  // namespace lanista
