#pragma once

#include <optional>

#include "art/people/hands.h"
#include "art/ui/pane.h"
#include "engine/core/world.h"
#include "foundation/text/text.h"
#include "player/panels/player_controller.h"
#include "scenes/estate/places/town.h"

namespace lanista {
class Animator;
}

namespace lanista::scenes {

// The screen's layers, back to front.
struct Layers {
  explicit Layers(const art::Pane& screen);

  // The joystick and the look area.
  art::Box touch;
  // Always there: money, clock and quests at the top left, the zone's panel at the top, buttons on the right.
  art::Box hud;
  // Within the HUD, at the bottom right: the keys that can act now.
  art::Box keyHints;
  // Only through the player's own eyes: the crosshair, the prompt, cards about the thing in sight.
  art::Box firstPersonHud;
  // What goes with another camera: the sign board, the arena.
  art::Box cutAway;
  art::Box backdrop;
  // A centred row, so that the bag stands beside the panel it was opened with.
  art::Box panels;
  // Tooltips, the item being moved, questions.
  art::Box overlay;
  // The fader, warnings and tips.
  art::Box messages;
};

// The estate scene while it is being built. Each part of the game adds its people, things and panels to it.
// Components step in the order in which they are added.
struct Estate {
  explicit Estate(World& world);

  // One of the player's panels, to be filled. They are all there from the start, hidden and empty:
  //   art::AddWindow(estate.Panel(player.sonPanel), "Son",
  //   art::Call<&PlayerController::CloseSonPanel>(player));
  art::Pane Panel(const Wire<Object>& panel) const { return screen.On(*panel); }

  // For a component that must work while its panel is closed.
  template <class T, class... Args>
  T& AddManager(Args&&... args) const {
    return managers.Add<T>(std::forward<Args>(args)...);
  }

  World& world;
  art::Pane screen;
  Layers ui;
  Town town;
  Object& managers;
  // People, animals and loose things go here. It sits at the origin.
  Object& cast;
  PlayerController& player;
  // Set once the player has been added.
  Object* playerBody = nullptr;
  Object* playerEyes = nullptr;
  std::optional<art::Hands> hands;
};

// Makes an object that has a collider into one of the look ray's kinds, outlined and named while in sight.
void MakeUsable(Object& thing, std::string tag, Text name = {});
// Swings a door or a lid open while the boolean is set.
Animator& AddSwing(const Hinge& hinge, std::string boolean, float seconds);

}  // namespace lanista::scenes
