/*
 * Maps a range of values onto a track and back. PointOf gives the handle's middle for a value and
 * OnDrag reverses it, so the handle follows the pointer. Every change goes through
 * SetValueSilently, which rounds and clamps; SetValue adds the call to onChanged. A handle width
 * of zero turns the slider into a gauge that only shows its value.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/paint/painter.h"

namespace lanista {
namespace {

constexpr float kWantedWidth = 120;
constexpr float kGaugeHeight = 10;
constexpr Color kDisabledTint{150, 150, 150, 255};

}  // namespace

void Slider::SetValueSilently(float value) {
  if (whole_) value = std::round(value);
  // Rounding comes first, so a whole-number slider with a maximum of 2.5 turns 2.7 into 3 and then
  // 2.5. NaN fails the comparison and becomes the minimum, as does any value when the maximum lies
  // below the minimum.
  value_ = value > min_ ? std::max(std::min(value, max_), min_) : min_;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before && onChanged) onChanged(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Sets the old value again to fit it to the new range: 5 becomes 3 in a range of 0 to 3, and
  // onChanged hears of it.
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  SetValue(value_);
}

Vec2 Slider::PointOf(float value) const {
  const Rect box = ContentRect();
  const float along = max_ > min_ ? Clamp01((value - min_) / (max_ - min_)) : 0;
  const float handle = style_.handleSize.x;
  // Half a handle is kept free at each end: in a box 100 wide, a handle of 20 has its middle
  // between 10 and 90.
  return {box.position.x + handle / 2 + (box.size.x - handle) * along, box.Center().y};
}

void Slider::OnDrag(const Pointer& pointer) {
  const float left = PointOf(min_).x;
  const float travel = PointOf(max_).x - left;
  // No travel means an empty range or no room beside the handle, and would divide by zero. A
  // pointer beyond the ends is clamped by SetValue.
  if (travel > 0) SetValue(Lerp(min_, max_, (pointer.position.x - left) / travel));
}

// A gauge lets a press through to the button it is on, unless something else on its object is listening.
bool Slider::TakesPointer() const {
  return style_.handleSize.x > 0 || std::ranges::any_of(Owner().Components(), [this](const auto& other) {
           return other.get() != this && dynamic_cast<PointerListener*>(other.get());
         });
}

Extent Slider::MeasureContent(int axis) {
  if (axis == 0) return {style_.handleSize.x * 2, kWantedWidth};
  const float height = std::max(style_.handleSize.y, style_.trackHeight);
  return {height, height > 0 ? height : kGaugeHeight};
}

void Slider::Paint(Painter& painter) {
  Widget::Paint(painter);
  // A gauge is never interactable either, but must not look disabled.
  if (style_.handleSize.x > 0 && !IsInteractable()) painter.Multiply(kDisabledTint);
  const Rect box = ContentRect();
  const float height = style_.trackHeight > 0 ? style_.trackHeight : box.size.y;
  const Rect track{{box.position.x, box.Center().y - height / 2}, {box.size.x, height}};
  painter.Plate(track, style_.track);

  Rect bar = Inflated(track, -style_.track.border);
  // With a handle the bar ends under its middle; a gauge fills its share of the width inside the
  // border.
  bar.size.x = style_.handleSize.x > 0 ? PointOf(value_).x - bar.position.x : bar.size.x * Progress();
  painter.Plate(bar, style_.bar);

  const Rect handle{PointOf(value_) - style_.handleSize * 0.5F, style_.handleSize};
  if (handle.size.x > 0)
    painter.Plate(Inflated(handle, IsHovered() && IsInteractable() ? 1 : 0), style_.handle);
}

}  // namespace lanista
