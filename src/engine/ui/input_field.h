#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"

namespace lanista {

struct Keystroke;

struct InputFieldStyle {
  Fill normal{};
  Fill focused = normal;
  TextStyle text{};
};

// One line that the player types. Its children are the placeholder: they show only while it is empty.
class InputField : public Control {
 public:
  explicit InputField(const InputFieldStyle& style = {}, const Layout& layout = {})
      : Control(layout), style_(style) {}

  // Always valid UTF-8: broken bytes and control characters are dropped.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // In characters.
  void SetLengthLimit(int limit);

  // While it has the focus the keyboard does nothing else, and a phone shows its own.
  void Focus();
  void Unfocus();
  bool IsFocused() const;

  std::string_view Caption() const override { return text_; }
  void OnFrame() override;
  void OnDisabled() override;

  // For what the player does: each edit, and Enter.
  std::function<void(const std::string&)> onChanged;
  std::function<void(const std::string&)> onSubmit;

 protected:
  void OnPress(const Pointer& pointer) override;
  Extent MeasureContent(int axis) override;
  void Paint(Painter& painter) override;
  ContentLook LookOfContent() const override;

 private:
  void Apply(const Keystroke& stroke);
  void Insert(std::string_view text);

  InputFieldStyle style_;
  std::string text_;
  // In characters.
  size_t caret_ = 0;
  size_t limit_ = 64;
  float scroll_ = 0;
  double lastEdit_ = 0;
};

}  // namespace lanista
