#pragma once

#include <functional>

#include "art/ui/pane.h"

namespace lanista::scenes {

struct Estate;

// Where a round button lies under the thumbs.
struct TouchSpot {
  Anchor anchor;
  Vec2 offset;
  float size = 56;
};

// Kept free for what the player holds, and for cameras other than his own.
constexpr TouchSpot kUseSpot{anchor::kBottomRight, {-122, -108}, 62};
constexpr TouchSpot kDropSpot{anchor::kBottomRight, {-206, -26}, 52};
constexpr TouchSpot kMainSpot{anchor::kBottomRight, {-26, -74}, 76};
constexpr TouchSpot kSecondSpot{anchor::kBottomRight, {-122, -26}, 56};

struct ControlPlan {
  // A virtual button with a key (key_bindings.cpp). The round button is named after it: "dropButton".
  std::string button;
  art::Glyph glyph;
  art::Caption caption;
  TouchSpot spot;
  // Asked every frame. Left out, it always can.
  std::function<bool()> canAct{};
};

// A round button under touch, and "[key] caption" at the bottom right of a desktop. Hiding the object it
// gives hides both.
//   ray.dropBtn = AddControl(estate, {"drop", Glyph::kDrop, "Drop", kDropSpot, IsPlayerFree});
Object& AddControl(const Estate& estate, const ControlPlan& plan);
// He sees through his own eyes and nothing holds him.
bool IsPlayerFree();

// The keys, the joystick, the look area, and the player's standing buttons.
void AddControls(Estate& estate);

}  // namespace lanista::scenes
