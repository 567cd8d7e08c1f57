#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace lanista {

// Which part of an image its fill amount shows. A ring sweeps clockwise from the top.
enum class FillMode : uint8_t { kFromLeft, kFromBottom, kRing };

// A sprite, in its own proportions unless it is sliced or stretched. It has no size of its own: give it one,
// or let it stretch. Tint it with SetTint, and turn it by its object's roll.
class Image : public Widget {
 public:
  explicit Image(Sprite sprite = {}, const Layout& layout = {})
      : Widget(layout), sprite_(std::move(sprite)) {}
  // A plate in place of a sprite, for gauges. As a ring it is a disc, or a band as thick as its border.
  Image(const Fill& fill, const Layout& layout) : Widget(layout, fill) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
  void SetFillMode(FillMode mode) { mode_ = mode; }
  float FillAmount() const { return amount_; }
  void SetFillAmount(float amount) { amount_ = amount > 0 ? Clamp01(amount) : 0; }

 protected:
  void Paint(Painter& painter) override;

 private:
  Sprite sprite_;
  FillMode mode_ = FillMode::kFromLeft;
  float amount_ = 1;
};

// The 3D view, blurred and multiplied by the tint. It stops the pointer.
class Backdrop : public Widget {
 public:
  explicit Backdrop(Color tint = kWhite, const Layout& layout = {}) : Widget(layout) { SetTint(tint); }

 protected:
  void Paint(Painter& painter) override;
  bool TakesPointer() const override { return true; }
};

}  // namespace lanista
