#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace lanista {

struct SliderStyle {
  Fill track{};
  Fill bar{};
  Fill handle{};
  // Zero fills the widget's height.
  float trackHeight = 0;
  // Without a handle it is a gauge, which the player cannot move.
  Vec2 handleSize{0};
};

// A value within a range, 0 to 1 at first.
class Slider : public Control {
 public:
  explicit Slider(const SliderStyle& style = {}, const Layout& layout = {})
      : Control(layout), style_(style) {}

  float Value() const { return value_; }
  float Min() const { return min_; }
  float Max() const { return max_; }
  // Where the value lies in the range, 0 to 1.
  float Progress() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
  // These keep the value in range, and call onChanged when it moves.
  void SetValue(float value);
  void SetRange(float min, float max);
  void SetMax(float max) { SetRange(min_, max); }
  void SetWholeNumbers(bool whole);
  void SetValueSilently(float value);

  SliderStyle& Style() { return style_; }
  // The middle of the handle at a value, in the slider's own units.
  Vec2 PointOf(float value) const;

  bool IsInteractable() const override { return style_.handleSize.x > 0 && Control::IsInteractable(); }
  bool KeepsDrag() const override { return IsInteractable(); }

  std::function<void(float)> onChanged;

 protected:
  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  Extent MeasureContent(int axis) override;
  void Paint(Painter& painter) override;
  bool TakesPointer() const override;

 private:
  SliderStyle style_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool whole_ = false;
};

}  // namespace lanista
