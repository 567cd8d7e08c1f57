#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/style.h"

namespace lanista {

class Painter;
class UiSystem;
struct UiTransform;

enum class PointerMode : uint8_t {
  // Taken by controls, filled widgets and objects with a PointerListener; the rest let it through.
  kAuto,
  kBlock,
  // Neither it nor anything inside it takes the pointer.
  kIgnore,
};

// A rectangle of UI, and by itself a panel or a container. An object has one widget at most; those on the
// objects under it are its children, later ones on top. One with no widget above it is placed on the screen.
//   Object& panel = root.AddChild("shopPanel");
//   panel.Add<Widget>(Layout{.flow = Flow::kColumn, .padding = 12, .anchor = anchor::kCenter}, Fill{kUmber});
//   panel.AddChild("title").Add<Label>("Shop", TextStyle{.size = 24});
// Hiding the object hides the widget and gives up its room. Move an object to another parent only while it is
// hidden. The object's local position (X right, Y down), scale and roll (clockwise) move the drawn widget
// without touching the layout, which is how it is animated.
class Widget : public Component {
 public:
  explicit Widget(const Layout& layout = {}, const Fill& fill = {}) : layout_(layout), fill_(fill) {}
  ~Widget() override;

  const Layout& GetLayout() const { return layout_; }
  void SetLayout(const Layout& layout);
  const Fill& GetFill() const { return fill_; }
  void SetFill(const Fill& fill) { fill_ = fill; }
  // Multiplies what this widget itself draws.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // Of it and all inside it. At zero they take no pointer either.
  void SetOpacity(float opacity) { opacity_ = Clamp01(opacity); }
  void SetPointerMode(PointerMode mode) { pointerMode_ = mode; }

  // For tooltips and dragged items: from now on its `corner` sits `offset` units from a screen pixel. It is
  // kept on the screen and takes no pointer. Cheap to call every frame.
  void PlaceAt(Vec2 screenPixel, Vec2 offset = Vec2(0), Anchor corner = anchor::kCenter);

  // In screen pixels, as drawn now; empty while it is hidden.
  Rect ScreenRect() const;
  // In units, as last laid out.
  Vec2 Size() const { return rect_.size; }
  // The text it shows, if any.
  virtual std::string_view Caption() const { return {}; }

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // What a widget does to all inside it.
  struct ContentLook {
    Color tint = kWhite;
    Vec2 shift{0};
    bool clipped = false;
  };

  UiSystem& Ui() const;
  void InvalidateLayout();
  // Inside the padding, in its own units.
  Rect ContentRect() const;

  // Widths are settled first, so a height may depend on Size().x.
  virtual Extent MeasureContent(int /*axis*/) { return {}; }
  // The painter's origin is the widget's top left corner.
  virtual void Paint(Painter& painter);
  virtual ContentLook LookOfContent() const { return {}; }
  virtual bool TakesPointer() const { return fill_.IsVisible() || hasListener_; }
  // Whether its content may be taller than it is.
  virtual bool Scrolls() const { return false; }
  // From its own units to screen pixels; none when there is nothing to show.
  virtual std::optional<UiTransform> Place(const UiTransform& parent) const;
  // The height that its children took.
  float ContentHeight() const { return contentHeight_; }

 private:
  friend class LayoutSolver;
  friend class UiSystem;

  struct ScreenPoint {
    Vec2 pixel;
    Vec2 offset;
    Anchor corner;
  };

  Layout layout_;
  Fill fill_;
  Color tint_ = kWhite;
  float opacity_ = 1;
  PointerMode pointerMode_ = PointerMode::kAuto;
  std::optional<ScreenPoint> screenPoint_;

  UiSystem* ui_ = nullptr;
  std::vector<Widget*> children_;
  bool hasListener_ = false;
  Extent extent_;
  Rect rect_;
  float contentHeight_ = 0;
};

}  // namespace lanista
