/*
 * Turns touches on screen widgets into virtual buttons and axes of InputState, within the current
 * frame. The button and the joystick hold a value until they set another, while the look area adds
 * up motion as a rate.
 */
#include "engine/kits/touch_controls.h"

#include "engine/input/input_state.h"
#include "engine/ui/paint/painter.h"

namespace lanista {
namespace {

// A resting thumb trembles this much, as a share of the radius.
constexpr float kDeadZone = 0.12F;

void Disc(Painter& painter, Vec2 center, float radius, Fill fill) {
  fill.radius = radius;
  painter.Plate({center - radius, Vec2(2 * radius)}, fill);
}

}  // namespace

void OnScreenButton::OnPress(const Pointer& /*pointer*/) { Input().HoldButton(button_, true); }

void OnScreenButton::OnRelease(bool clicked) {
  Input().HoldButton(button_, false);
  Button::OnRelease(clicked);
}

void Joystick::OnDrag(const Pointer& pointer) {
  const Vec2 tilt = (pointer.position - ContentRect().Center()) / style_.radius;
  // A thumb two radii away has a tilt of length 2, cut to 1; within the rim nothing changes.
  Push(tilt / std::max(glm::length(tilt), 1.0F));
}

void Joystick::Push(Vec2 tilt) {
  tilt_ = tilt;
  // The dead zone stills only the axes; tilt_ is already stored, so the knob still follows the
  // thumb.
  if (glm::length(tilt) < kDeadZone) tilt = Vec2(0);
  Input().HoldAxis(xAxis_, tilt.x);
  Input().HoldAxis(yAxis_, -tilt.y);
}

void Joystick::Paint(Painter& painter) {
  const Vec2 center = ContentRect().Center();
  Disc(painter, center, style_.radius, style_.base);
  Disc(painter, center + tilt_ * (style_.radius - style_.knobRadius / 2), style_.knobRadius, style_.knob);
}

void LookArea::OnDrag(const Pointer& pointer) {
  Input().MoveAxis(xAxis_, pointer.motion.x * perUnit_);
  Input().MoveAxis(yAxis_, -pointer.motion.y * perUnit_);
}

}  // namespace lanista
