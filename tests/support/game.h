#pragma once

#include <string>

#include "drive/driver.h"
#include "foundation/keys.h"

namespace lanista {

// A new game, standing in the estate with the first-run panel closed and the first save made.
// With a `saveFile` that holds a game, that game, loaded.
class Game : public Driver {
 public:
  explicit Game(const Options& options = {}, std::string_view language = "english");

  // Leaves the estate and comes back, as quitting and continuing does.
  void Reload();
  // Plays the night through, whatever the hour. It marks the six stories as told, so that no decision holds
  // the player in the morning.
  void Sleep();
  // The same, but a decision that the morning brings is left open.
  void SleepIntoDecision();

  float Money() const { return store.Get(keys::kMoney); }
  void SetMoney(float money) { store.Set(keys::kMoney, money); }
  // The warning on screen, or nothing.
  std::string Warning() const;
};

}  // namespace lanista
