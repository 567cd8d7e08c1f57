#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace lanista {

struct ToggleStyle {
  Fill off{};
  Fill on = off;
  Color tick = kWhite;
  float boxSize = 24;
};

// A tick box, with its children to the right of it.
class Toggle : public Control {
 public:
  explicit Toggle(const ToggleStyle& style = {}, const Layout& layout = {});

  bool IsOn() const { return on_; }
  // Calls onChanged when it changes.
  void SetOn(bool on);
  void SetOnSilently(bool on) { on_ = on; }

  std::function<void(bool)> onChanged;

 protected:
  void OnRelease(bool clicked) override;
  Extent MeasureContent(int axis) override;
  void Paint(Painter& painter) override;

 private:
  ToggleStyle style_;
  bool on_ = false;
};

}  // namespace lanista
