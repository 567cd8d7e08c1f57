/*
 * Draws a plate in the look that Control's state calls for, gives the children that look's colour
 * and shift, and runs onClick on a click.
 */
#include "engine/ui/button.h"

#include "engine/ui/paint/painter.h"

namespace lanista {

const ButtonStyle::Look& Button::CurrentLook() const {
  // A press that has slid off the button skips this look, as lifting there is no click.
  if (IsPressed() && IsHovered()) return style_.pressed;
  if (chosen_) return style_.chosen;
  if (!IsInteractable()) return style_.disabled;
  return IsHovered() ? style_.hover : style_.normal;
}

void Button::OnRelease(bool clicked) {
  // A copy, since a handler may give the button another.
  if (const auto handler = onClick; clicked && handler) handler();
}

void Button::Paint(Painter& painter) { painter.Plate({Vec2(0), Size()}, CurrentLook().fill); }

Widget::ContentLook Button::LookOfContent() const { return {CurrentLook().content, CurrentLook().shift}; }

}  // namespace lanista
