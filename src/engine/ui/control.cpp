/*
 * Ties a press, its drags and its release to the pointer that began it; other pointers are ignored
 * until it lets go.
 */
#include "engine/ui/control.h"

namespace lanista {

void Control::OnDisabled() {
  Widget::OnDisabled();
  // Ends a held press without a click, so OnPress still gets its OnRelease.
  if (holder_) OnPointerUp({.id = *holder_, .over = false});
}

void Control::OnPointerDown(const Pointer& pointer) {
  if (holder_ || !IsInteractable()) return;
  holder_ = pointer.id;
  OnPress(pointer);
}

void Control::OnPointerDrag(const Pointer& pointer) {
  if (holder_ == pointer.id && IsInteractable()) OnDrag(pointer);
}

void Control::OnPointerUp(const Pointer& pointer) {
  if (holder_ != pointer.id) return;
  // Cleared first, so OnRelease already finds IsPressed false.
  holder_.reset();
  OnRelease(pointer.over && IsInteractable());
}

}  // namespace lanista
