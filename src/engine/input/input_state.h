#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_events.h"

namespace lanista {

// What the player is doing, as game code reads it: named virtual buttons and axes, and a few keys.
class InputState {
 public:
  // Down and Up are true for the one frame in which it happened.
  bool ButtonDown(std::string_view button) const { return Read(button, &Switch::down); }
  bool ButtonHeld(std::string_view button) const { return Read(button, &Switch::held); }
  bool ButtonUp(std::string_view button) const { return Read(button, &Switch::up); }
  float Axis(std::string_view axis) const;
  bool KeyDown(Key key) const { return Reaches(key) && keys_[size_t(key)].down; }
  bool KeyHeld(Key key) const { return Reaches(key) && keys_[size_t(key)].held; }
  // Where the mouse or the latest finger is, in screen pixels.
  Vec2 PointerPosition() const { return pointerPosition_; }

  // Ends this frame's press, under all its names, so that one press does one thing.
  void ConsumeButton(std::string_view button);
  void ConsumeKey(Key key) { keys_[size_t(key)].down = false; }

  // Also returns the keyboard to play.
  void SetBindings(InputBindings bindings);
  void SetKeyboardMode(KeyboardMode mode) { mode_ = mode; }

  // For the window and the driver. What is fed shows in the next frame, however short it was.
  // Feed key repeats too. The left mouse button also presses the mouse pointer.
  void FeedKey(Key key, bool held);
  void FeedMousePosition(Vec2 position) {
    FeedPointer({PointerEvent::Kind::kMove, PointerEvent::kMouse, position});
  }
  // The motion of a captured mouse, in pixels right and down.
  void FeedMouseMotion(Vec2 pixels) { fed_.mouseMotion += pixels; }
  // Positive away from the player.
  void FeedWheel(float notches) { fed_.wheel += notches; }
  void FeedPointer(const PointerEvent& event);
  void FeedText(std::string_view text);
  // What an input method is still putting together.
  void FeedComposition(std::string_view text) { composition_ = text; }
  void FeedButton(std::string_view button, bool held);
  // Lets go of every key and pointer, for a window that loses the focus.
  void ReleaseAll();
  // The field being typed in, in screen pixels. While there is one, the window turns on text input.
  const std::optional<Rect>& TypingArea() const { return typingArea_; }

  // For widgets and on-screen controls. These act within the current frame.
  void HoldButton(std::string_view button, bool held);
  // Stays until it is set again.
  void HoldAxis(std::string_view axis, float value);
  // A distance covered in this frame, which the axis reports as a rate.
  void MoveAxis(std::string_view axis, float distance);
  // While there is an area, the keyboard gives keystrokes and nothing else.
  void SetTypingArea(std::optional<Rect> area);
  const std::vector<PointerEvent>& PointerEvents() const { return frame_.pointers; }
  const std::vector<Keystroke>& Keystrokes() const { return frame_.keystrokes; }
  const std::string& Composition() const { return composition_; }
  float Wheel() const { return frame_.wheel; }

  // Called by the engine before each frame: what was fed since the last one becomes this frame's state.
  void BeginFrame(float realSeconds);

 private:
  struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;

    void Set(bool nowHeld);
  };
  struct AxisState {
    float held = 0;
    float rate = 0;
  };
  struct Events {
    std::vector<std::pair<Key, bool>> keys;
    std::vector<std::pair<std::string, bool>> buttons;
    std::vector<PointerEvent> pointers;
    std::vector<Keystroke> keystrokes;
    Vec2 mouseMotion{0};
    float wheel = 0;
  };

  bool Reaches(Key key, KeyboardMode listener = KeyboardMode::kPlay) const;
  bool Read(std::string_view button, bool Switch::*state) const;

  InputBindings bindings_;
  KeyboardMode mode_ = KeyboardMode::kPlay;
  Events fed_;
  Events frame_;
  std::array<Switch, size_t(Key::kCount)> keys_{};
  std::map<std::string, Switch, std::less<>> buttons_;
  std::map<std::string, AxisState, std::less<>> axes_;
  std::vector<int64_t> pointersDown_;
  std::optional<Rect> typingArea_;
  std::string composition_;
  Vec2 mousePosition_{0};
  Vec2 pointerPosition_{0};
  float frameSeconds_ = 0;
};

}  // namespace lanista
