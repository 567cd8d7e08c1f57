#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace lanista {

struct PointerEvent {
  // A cancel is a lift that clicks nothing: the window lost the pointer.
  enum class Kind : uint8_t { kMove, kDown, kUp, kCancel };
  static constexpr int64_t kMouse = -1;

  Kind kind = Kind::kMove;
  // The mouse, or any other number for a finger.
  int64_t pointer = kMouse;
  // In screen pixels.
  Vec2 position{0};
};

// One step of editing: either some text or a key.
struct Keystroke {
  std::string text;
  Key key = Key::kCount;
};

enum class KeyboardMode : uint8_t {
  kPlay,
  // A panel has the letters: they reach only the bindings made for this mode.
  kLetters,
};

// How keys and the mouse feed the virtual buttons and axes:
//   input.SetBindings({.buttons = {{Key::kE, "interact"}, {Key::kE, "btnE", KeyboardMode::kLetters}},
//                      .axes = {{Key::kW, "Vertical", 0.65F, 1}, {Key::kS, "Vertical", -1}},
//                      .mouseLook = {"MX", "MY", 0.1F}});
struct InputBindings {
  struct ButtonKey {
    Key key;
    std::string button;
    KeyboardMode mode = KeyboardMode::kPlay;
  };
  struct AxisKey {
    Key key;
    std::string axis;
    float value = 1;
    float withShift = value;
  };
  // The axes are rates, right and up: `perPixel` for each pixel a second.
  struct MouseLook {
    std::string x;
    std::string y;
    float perPixel = 1;
  };

  std::vector<ButtonKey> buttons;
  std::vector<AxisKey> axes;
  MouseLook mouseLook;
};

}  // namespace lanista
