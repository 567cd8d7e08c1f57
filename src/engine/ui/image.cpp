#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/paint/painter.h"

namespace lanista {
namespace {

Rect Fitted(const Bitmap& picture, const Rect& box) {
  const Vec2 pixels = glm::max(Vec2(picture.width, picture.height), Vec2(1));
  const Vec2 size = pixels * std::min(box.size.x / pixels.x, box.size.y / pixels.y);
  return {box.Center() - size * 0.5F, size};
}

// The way a clock's hand is moving after that part of a turn.
Vec2 Clockwise(float turn) { return {std::cos(turn * 2 * kPi), std::sin(turn * 2 * kPi)}; }

}  // namespace

void Image::Paint(Painter& painter) {
  Rect rect = ContentRect();
  if (sprite_ && sprite_.GetSlice().pixels <= 0) rect = Fitted(*sprite_.Pixels(), rect);
  const auto draw = [&] {
    Fill fill = GetFill();
    if (mode_ == FillMode::kRing) fill.radius = INFINITY;
    painter.Plate({Vec2(0), Size()}, fill);
    if (sprite_) painter.Picture(sprite_, rect);
    painter.ClearMask();
  };

  if (amount_ <= 0) return;
  if (amount_ >= 1) return draw();
  if (mode_ == FillMode::kRing) {
    // A mask is convex, so the sweep is drawn half a turn at a time.
    for (float from = 0; from < amount_; from += 0.5F) {
      painter.Mask(rect.Center(), Clockwise(from));
      painter.Mask(rect.Center(), -Clockwise(std::min(from + 0.5F, amount_)));
      draw();
    }
    return;
  }
  const Vec2 edge = rect.position + rect.size * Vec2(amount_, 1 - amount_);
  painter.Mask(edge, mode_ == FillMode::kFromLeft ? Vec2(-1, 0) : Vec2(0, 1));
  draw();
}

void Backdrop::Paint(Painter& painter) { painter.BlurredScene({Vec2(0), Size()}); }

}  // namespace lanista
