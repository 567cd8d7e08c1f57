/*
 * Draws a tick box and flips it on a click. The box sits in extra left padding, so the content
 * begins to its right and Paint steps back out of the content to draw it; both must use the same
 * size and gap.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/paint/painter.h"

namespace lanista {
namespace {

constexpr float kGap = 8;

Layout WithRoomForBox(Layout layout, float boxSize) {
  layout.padding.before.x += boxSize + kGap;
  return layout;
}

}  // namespace

Toggle::Toggle(const ToggleStyle& style, const Layout& layout)
    : Control(WithRoomForBox(layout, style.boxSize)), style_(style) {}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // Set before the call, so that a handler that reads IsOn() sees the new state.
  on_ = on;
  if (onChanged) onChanged(on);
}

void Toggle::OnRelease(bool clicked) {
  if (clicked) SetOn(!on_);
}

Extent Toggle::MeasureContent(int axis) {
  // The padding already holds the box's width, so just its height is asked for.
  return axis == 0 ? Extent{} : Extent{style_.boxSize, style_.boxSize};
}

void Toggle::Paint(Painter& painter) {
  Widget::Paint(painter);
  if (!IsInteractable()) painter.Multiply(kWhite.WithAlpha(0.45F));
  const float side = style_.boxSize;
  const Vec2 corner{ContentRect().position.x - kGap - side, ContentRect().Center().y - side / 2};
  painter.Plate(Inflated({corner, Vec2(side)}, IsHovered() && IsInteractable() ? 1 : 0),
                on_ ? style_.on : style_.off);
  if (!on_) return;
  const auto at = [&](float x, float y) { return corner + Vec2(x, y) * side; };
  painter.Stroke({at(0.26F, 0.52F), at(0.43F, 0.7F), at(0.75F, 0.3F)}, side / 8, style_.tick);
}

}  // namespace lanista
