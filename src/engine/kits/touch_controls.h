#pragma once

#include <string>

#include "engine/ui/button.h"

// Widgets that feed virtual buttons and axes. Each takes its own finger, acts before that frame's OnFrame
// calls, and lets go when it is hidden.
namespace lanista {

// Holds a virtual button for as long as it is pressed.
class OnScreenButton : public Button {
 public:
  explicit OnScreenButton(std::string button, const ButtonStyle& style = {}, const Layout& layout = {})
      : Button(style, layout), button_(std::move(button)) {}

 protected:
  void OnPress(const Pointer& pointer) override;
  void OnRelease(bool clicked) override;

 private:
  std::string button_;
};

struct JoystickStyle {
  // Both are drawn as discs.
  Fill base{};
  Fill knob{};
  float radius = 56;
  float knobRadius = 26;
};

// Two axes from -1 to 1, right and up. It stands in the middle of its widget, all of which takes the finger.
class Joystick : public Control {
 public:
  Joystick(std::string xAxis, std::string yAxis, const JoystickStyle& style = {}, const Layout& layout = {})
      : Control(layout), xAxis_(std::move(xAxis)), yAxis_(std::move(yAxis)), style_(style) {}

  bool KeepsDrag() const override { return true; }

 protected:
  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  void OnRelease(bool /*clicked*/) override { Push(Vec2(0)); }
  Extent MeasureContent(int /*axis*/) override { return {2 * style_.radius, 2 * style_.radius}; }
  void Paint(Painter& painter) override;

 private:
  void Push(Vec2 tilt);

  std::string xAxis_;
  std::string yAxis_;
  JoystickStyle style_;
  Vec2 tilt_{0};
};

// An unseen area whose swipes are rates, right and up: `perUnit` for each UI unit a second.
class LookArea : public Control {
 public:
  LookArea(std::string xAxis, std::string yAxis, float perUnit, const Layout& layout = {})
      : Control(layout), xAxis_(std::move(xAxis)), yAxis_(std::move(yAxis)), perUnit_(perUnit) {}

  bool KeepsDrag() const override { return true; }

 protected:
  void OnDrag(const Pointer& pointer) override;

 private:
  std::string xAxis_;
  std::string yAxis_;
  float perUnit_;
};

}  // namespace lanista
