#pragma once

#include "engine/ui/pointer_listener.h"
#include "engine/ui/widget.h"

namespace lanista {

// A widget that the player works, with one pointer at a time.
class Control : public Widget, public PointerListener {
 public:
  virtual bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return holder_.has_value(); }
  // Whether a drag that starts on it is its own, and not a scroll area's.
  virtual bool KeepsDrag() const { return false; }

  void OnDisabled() override;
  void OnPointerEnter() final { hovered_ = true; }
  void OnPointerExit() final { hovered_ = false; }
  void OnPointerDown(const Pointer& pointer) final;
  void OnPointerDrag(const Pointer& pointer) final;
  void OnPointerUp(const Pointer& pointer) final;

 protected:
  using Widget::Widget;

  virtual void OnPress(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  // Follows every OnPress. It is a click when the pointer was lifted over the control.
  virtual void OnRelease(bool /*clicked*/) {}

 private:
  std::optional<int64_t> holder_;
  bool interactable_ = true;
  bool hovered_ = false;
};

}  // namespace lanista
