/*
 * Registers a component with the UiSystem while it is enabled, reports changes to its layout, and
 * computes where it is drawn. ui_ is null outside that time, so the calls that go through it check
 * it first. Place joins the seat given by the layout with the object's own motion.
 */
#include "engine/ui/widget.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_system.h"

namespace lanista {

Widget::~Widget() {
  if (ui_) ui_->Remove(*this);
}

UiSystem& Widget::Ui() const { return GetWorld().GetSystem<UiSystem>(); }

void Widget::OnEnabled() { Ui().Add(*this); }

void Widget::OnDisabled() {
  if (ui_) ui_->Remove(*this);
}

void Widget::InvalidateLayout() {
  if (ui_) ui_->layoutChanged_ = true;
}

void Widget::SetLayout(const Layout& layout) {
  if (layout == layout_) return;
  layout_ = layout;
  InvalidateLayout();
}

void Widget::PlaceAt(Vec2 screenPixel, Vec2 offset, Anchor corner) {
  screenPoint_ = {screenPixel, offset, corner};
  pointerMode_ = PointerMode::kIgnore;
  Layout layout = layout_;
  layout.floating = true;
  layout.anchor = anchor::kTopLeft;
  // SetLayout ignores an equal layout, so repeated calls cause no new solve.
  SetLayout(layout);
}

Rect Widget::ScreenRect() const {
  const std::optional<PlacedWidget> placed = Ui().Find(*this);
  return placed ? placed->bounds : Rect{};
}

Rect Widget::ContentRect() const {
  return {layout_.padding.before, glm::max(rect_.size - layout_.padding.Total(), Vec2(0))};
}

void Widget::Paint(Painter& painter) { painter.Plate({Vec2(0), Size()}, fill_); }

std::optional<UiTransform> Widget::Place(const UiTransform& parent) const {
  UiTransform seat = parent.Moved(rect_.position);
  if (screenPoint_) {
    const float scale = Ui().PixelsPerUnit();
    const Vec2 corner =
        screenPoint_->pixel + (screenPoint_->offset - Size() * Fraction(screenPoint_->corner)) * scale;
    // The limit at zero is applied last, so a widget larger than the screen keeps its top left
    // corner visible.
    seat =
        UiTransform::Scaling(scale, glm::max(glm::min(corner, Ui().ScreenSize() - Size() * scale), Vec2(0)));
  }

  const Object& object = Owner();
  const Vec3 scale = object.LocalScale();
  const Vec2 pivot = Size() * layout_.pivot;
  const UiTransform motion{Vec2(object.LocalRotation() * kRight) * scale.x,
                           Vec2(object.LocalRotation() * kUp) * scale.y,
                           Vec2(object.LocalPosition()) + pivot};
  // A widget scaled to nothing is left out, which also spares Inverse a division by zero.
  if (std::abs(motion.Determinant()) < 1e-6F) return {};
  // Turning and scaling happen about the pivot: it is moved to zero, transformed, then put back
  // along with the object's position.
  return seat * motion.Moved(-pivot);
}

}  // namespace lanista
