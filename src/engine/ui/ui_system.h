#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_transform.h"

namespace lanista {

class Atlas;
class Fonts;
class InputField;
class PointerRouter;
class Widget;

// A widget as it stands on the screen.
struct PlacedWidget {
  Widget* widget = nullptr;
  // From the widget's units to screen pixels.
  UiTransform transform;
  Rect bounds;
  Rect clip;
  Color tint;
  bool takesPointer = false;
  bool inWorld = false;
};

// A scene's widgets. They are laid out only when something has changed and someone looks: a frame with no
// pointer and no drawing does nothing.
class UiSystem : public System {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kUi;
  static constexpr Vec2 kDesignSize{800, 500};

  explicit UiSystem(World& world);
  ~UiSystem() override;

  void BeginFrame() override;
  void EndFrame() override;

  // For the renderer, at the display's own resolution. Valid until the next call.
  const UiDrawList& Draw();

  // What can be seen now, back to front. Valid until the next call.
  const std::vector<PlacedWidget>& Placed();
  std::optional<PlacedWidget> Find(const Widget& widget);
  // The topmost widget that takes the pointer at a screen pixel.
  Widget* WidgetAt(Vec2 pixel);

  // In pixels.
  Vec2 ScreenSize() const;
  float PixelsPerUnit() const;
  Fonts& GetFonts();
  int LayoutCount() const { return layoutCount_; }

  // The field that the keyboard types into.
  InputField* Focused() const { return focused_; }

 private:
  friend class InputField;
  friend class Widget;

  void Add(Widget& widget);
  void Remove(Widget& widget);
  void RebuildTree();
  static void Adopt(Widget& parent, const Object& object);
  void Place(Widget& widget, PlacedWidget inherited);
  void HideWorldUnderScreen(size_t inWorld);

  World& world_;
  std::unordered_set<Widget*> live_;
  std::vector<Widget*> worldRoots_;
  std::vector<Widget*> screenRoots_;
  std::vector<PlacedWidget> placed_;
  bool treeChanged_ = false;
  bool layoutChanged_ = false;
  Vec2 laidOutFor_{0};
  int layoutCount_ = 0;
  Ref<InputField> focused_;
  std::unique_ptr<PointerRouter> router_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Atlas> atlas_;
  UiDrawList drawList_;
};

}  // namespace lanista
