#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace lanista {

// clang-format off
enum class Key : uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kSpace, kTab, kEscape, kEnter, kBackspace, kDelete, kHome, kEnd, kShift, kUp, kDown, kLeft, kRight,
  kMouseLeft, kMouseRight, kCount
};
// clang-format on

// What the player is doing, as game code reads it: named virtual buttons and axes, and a few keys.
class InputState {
 public:
  // Down and Up are true for the one frame in which it happened.
  bool ButtonDown(std::string_view button) const;
  bool ButtonHeld(std::string_view button) const;
  bool ButtonUp(std::string_view button) const;
  float Axis(std::string_view axis) const;
  bool KeyDown(Key key) const;
  bool KeyHeld(Key key) const;

  // Called by the engine before each frame: what was fed since the last one becomes this frame's state.
  void BeginFrame(float realSeconds);
};

}  // namespace lanista
