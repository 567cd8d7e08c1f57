/*
 * Keeps a scroll offset that is held above zero when written but cut to the content's overflow
 * only when read, so the position survives a passing change of height.
 */
#include "engine/ui/scroll_area.h"

#include <algorithm>

#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

constexpr float kThumbWidth = 4;
constexpr float kThumbMargin = 2;
constexpr float kShortestThumb = 20;

}  // namespace

float ScrollArea::MaxOffset() const {
  const float hidden = ContentHeight() - Size().y;
  // An overflow of half a unit or less counts as a fit, with no thumb and nothing to scroll.
  return hidden > 0.5F ? hidden : 0;
}

float ScrollArea::Offset() const { return std::min(offset_, MaxOffset()); }

void ScrollArea::ScrollTo(float offset) { offset_ = std::max(offset, 0.0F); }

void ScrollArea::Reveal(const Widget& widget) {
  const std::optional<PlacedWidget> area = Ui().Find(*this);
  const std::optional<PlacedWidget> target = Ui().Find(widget);
  if (!area || !target) return;
  const float above = area->transform.Inverse(target->bounds.position).y - ContentRect().position.y;
  const float below = area->transform.Inverse(target->bounds.End()).y - ContentRect().End().y;
  // A widget 30 below the view scrolls by 30, one 20 above it by -20, and one in full view by 0.
  // One taller than the view is lined up at its top.
  ScrollTo(Offset() + std::min(above, std::max(below, 0.0F)));
}

void ScrollArea::Paint(Painter& painter) {
  Widget::Paint(painter);
  if (MaxOffset() == 0) return;
  const float travel = Size().y - 2 * kThumbMargin;
  // With a height of 104 and content of 208, travel is 100 and the thumb 50 long; at offset 52 of
  // 104 its top is at 27.
  const float length = std::max(travel * Size().y / ContentHeight(), kShortestThumb);
  const Vec2 top{Size().x - kThumbWidth - kThumbMargin / 2,
                 kThumbMargin + (travel - length) * Offset() / MaxOffset()};
  painter.Plate({top, {kThumbWidth, length}}, {.color = thumb_, .radius = kThumbWidth});
}

}  // namespace lanista
