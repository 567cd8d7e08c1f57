/*
 * Gives tests short calls for dealing with the estate's staff, sleeping and stocking materials, on
 * top of a running Game.
 */
#pragma once

#include "player/panels/player_controller.h"
#include "support/game.h"

namespace lanista {

inline void TalkTo(Game& game, const std::string& tag) { game.Do("goto " + tag + "\npress interact"); }

inline void Hire(Game& game, std::string tag) {
  TalkTo(game, tag);
  // The button's name starts with a capital: "cook" gives "CookAcceptPanel". The tag must begin
  // with a lower-case ASCII letter, and TalkTo needs it unchanged, so it goes first.
  tag[0] = char(tag[0] - 'a' + 'A');
  game.Do("click " + tag + "AcceptPanel");
}

// Waves away the decision that the morning may bring.
inline void SleepUndisturbed(Game& game) {
  game.Sleep();
  PlayerController::Instance->decisionPanel->Hide();
  PlayerController::Instance->WalkAgain();
}

inline void SetMaterials(Game& game, float nail, float wood, float iron) {
  game.store.Set(keys::kNail, nail);
  game.store.Set(keys::kWood, wood);
  game.store.Set(keys::kIron, iron);
}

}  // namespace lanista
