#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace lanista {

struct Pointer {
  int64_t id = 0;
  // In the units of the listener's widget, from its top left corner.
  Vec2 position{0};
  // How far it has moved since the last call, in UI units.
  Vec2 motion{0};
  // False once it has left the widget, or the press was called off.
  bool over = true;
};

// For a component on a widget's object: `class Slot : public Component, public PointerListener`.
// The topmost widget and those it lies in are told; a press goes no further out than the first control.
// A finger going down is an enter and a down, and lifting it an up and an exit.
class PointerListener {
 public:
  virtual void OnPointerEnter() {}
  // Also sent when the widget is hidden under the pointer.
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
  // Every down gets its up, wherever the pointer is by then.
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}

 protected:
  ~PointerListener() = default;
};

}  // namespace lanista
