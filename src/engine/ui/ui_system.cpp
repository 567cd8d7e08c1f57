/*
 * Keeps a scene's live widgets, lays them out when needed, and gives the resulting list to drawing
 * and to pointer lookup. Add and Remove raise a flag; Placed then rebuilds the tree, solves the
 * layout if something changed, and computes transforms, clips and tints afresh. World roots enter
 * the list before screen roots, and a widget before its children, so Draw paints from the start of
 * the list while WidgetAt searches from its end.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/display_settings.h"
#include "engine/input/input_state.h"
#include "engine/ui/layout_solver.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/world_anchor.h"

namespace lanista {
namespace {

// Room for a shadow or a slider's handle outside a widget's own rectangle, in units.
constexpr float kOverhang = 32;

// The child numbers from the root down, which sort in tree order.
std::vector<ptrdiff_t> TreePosition(const Widget* widget) {
  std::vector<ptrdiff_t> position;
  for (const Object* object = &widget->Owner(); object->Parent(); object = object->Parent()) {
    const auto& siblings = object->Parent()->Children();
    // The walk goes upward, so numbers go in at the front. Vectors compare item by item: {0, 2}
    // sorts before {0, 2, 1}, and both before {0, 3}.
    position.insert(position.begin(),
                    std::ranges::find(siblings, object, &std::unique_ptr<Object>::get) - siblings.begin());
  }
  return position;
}

}  // namespace

UiSystem::UiSystem(World& world)
    : world_(world), router_(std::make_unique<PointerRouter>(*this, world.GetServices())) {}

UiSystem::~UiSystem() { world_.GetServices().input.SetTypingArea({}); }

void UiSystem::BeginFrame() { router_->Dispatch(); }

void UiSystem::EndFrame() { router_->DropHidden(); }

Vec2 UiSystem::ScreenSize() const {
  const Resolution screen = world_.GetServices().display.screen;
  // At least one pixel each way keeps PixelsPerUnit above zero, and Placed divides by that.
  return glm::max(Vec2(screen.width, screen.height), Vec2(1));
}

float UiSystem::PixelsPerUnit() const {
  // A 1600 by 900 screen gives 2 and 1.8. The smaller one, 1.8, keeps the whole design size
  // visible.
  const Vec2 fit = ScreenSize() / kDesignSize;
  return std::min(fit.x, fit.y);
}

Fonts& UiSystem::GetFonts() {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  return *fonts_;
}

void UiSystem::Add(Widget& widget) {
  widget.ui_ = this;
  live_.insert(&widget);
  treeChanged_ = true;
}

void UiSystem::Remove(Widget& widget) {
  widget.ui_ = nullptr;
  live_.erase(&widget);
  // The root lists and children_ may still point at the widget here; the flag makes Placed rebuild
  // them before it walks them.
  treeChanged_ = true;
}

void UiSystem::Adopt(Widget& parent, const Object& object) {
  for (const auto& child : object.Children()) {
    if (!child->IsShown()) continue;
    Widget* widget = child->Get<Widget>();
    // An object without a widget is looked through, so widgets under it join the nearest widget
    // above.
    if (!widget) Adopt(parent, *child);
    if (widget && widget->ui_) parent.children_.push_back(widget);
  }
}

void UiSystem::RebuildTree() {
  worldRoots_.clear();
  screenRoots_.clear();
  for (Widget* widget : live_) {
    const Object& object = widget->Owner();
    widget->children_.clear();
    Adopt(*widget, object);
    widget->hasListener_ = object.Get<PointerListener>() != nullptr;
    if (object.Parent() && object.Parent()->GetInParents<Widget>()) continue;
    (dynamic_cast<WorldAnchor*>(widget) ? worldRoots_ : screenRoots_).push_back(widget);
  }
  // live_ has no order of its own, so the roots are sorted to draw later ones in the tree on top.
  std::ranges::sort(screenRoots_, {}, TreePosition);
  std::ranges::sort(worldRoots_, {}, TreePosition);
}

const std::vector<PlacedWidget>& UiSystem::Placed() {
  const Vec2 screen = ScreenSize() / PixelsPerUnit();
  if (treeChanged_) RebuildTree();
  if (treeChanged_ || layoutChanged_ || screen != laidOutFor_) {
    for (Widget* root : worldRoots_) LayoutSolver::Solve(*root, screen);
    for (Widget* root : screenRoots_) LayoutSolver::Solve(*root, screen);
    // Cleared after solving, so a widget that invalidates the layout during it does not cause
    // another pass.
    treeChanged_ = layoutChanged_ = false;
    laidOutFor_ = screen;
    ++layoutCount_;
  }

  // Placing is repeated on each call, since motion, opacity and the camera can change without
  // raising a layout flag.
  placed_.clear();
  PlacedWidget whole{
      .transform = UiTransform::Scaling(PixelsPerUnit()), .clip = {Vec2(0), ScreenSize()}, .inWorld = true};
  // Farthest first, so that nearer anchors are drawn over them; equal distances keep their order.
  std::ranges::stable_sort(worldRoots_, std::greater{},
                           [](Widget* root) { return static_cast<WorldAnchor*>(root)->CameraDistance(); });
  for (Widget* root : worldRoots_) Place(*root, whole);
  const size_t inWorld = placed_.size();
  whole.inWorld = false;
  whole.takesPointer = true;
  for (Widget* root : screenRoots_) Place(*root, whole);
  HideWorldUnderScreen(inWorld);
  return placed_;
}

// Under a translucent plate of the screen's own, a label of the world would seem to be part of it.
void UiSystem::HideWorldUnderScreen(size_t inWorld) {
  std::vector<Rect> solid;
  for (size_t i = inWorld; i < placed_.size(); ++i) {
    if (placed_[i].widget->GetFill().IsVisible())
      solid.push_back(Intersection(placed_[i].bounds, placed_[i].clip));
  }
  const auto covered = [&](const Rect& bounds) {
    return std::ranges::any_of(solid, [&](const Rect& plate) {
      const Vec2 overlap = Intersection(plate, bounds).size;
      return overlap.x > 0 && overlap.y > 0;
    });
  };
  // A box that only lays the rest out is not seen, however far it reaches.
  const auto isSeen = [](const Widget& widget) {
    return widget.GetFill().IsVisible() ||
           (typeid(widget) != typeid(Widget) && typeid(widget) != typeid(WorldAnchor));
  };
  // A root and all that it holds follow one another; the whole of it goes when any part of it that is seen
  // is covered.
  size_t kept = 0;
  for (size_t i = 0; i < inWorld;) {
    size_t end = i + 1;
    bool hidden = isSeen(*placed_[i].widget) && covered(placed_[i].bounds);
    for (; end < inWorld && placed_[end].widget->Owner().GetInParents<WorldAnchor>() == placed_[i].widget;
         ++end)
      hidden = hidden || (isSeen(*placed_[end].widget) && covered(placed_[end].bounds));
    if (!hidden) {
      // Kept groups close up toward the front. With groups of 2, 1 and 3 and the middle one
      // hidden, the last moves from index 3 to 2, kept ends at 5, and entry 5 is erased below.
      std::move(placed_.begin() + long(i), placed_.begin() + long(end), placed_.begin() + long(kept));
      kept += end - i;
    }
    i = end;
  }
  placed_.erase(placed_.begin() + long(kept), placed_.begin() + long(inWorld));
}

void UiSystem::Place(Widget& widget, PlacedWidget inherited) {
  inherited.tint = inherited.tint * kWhite.WithAlpha(widget.opacity_);
  const std::optional<UiTransform> transform = widget.Place(inherited.transform);
  // Leaves out the whole subtree, as the children are placed further down in this call.
  if (inherited.tint.a == 0 || !transform) return;
  // Its place no longer depends on its parents, so their clipping must not cut it either.
  if (widget.screenPoint_) inherited.clip = {Vec2(0), ScreenSize()};
  // This is passed on to the children, so one kIgnore reaches down through the subtree; blocks
  // below counts for this widget alone.
  inherited.takesPointer &= widget.pointerMode_ != PointerMode::kIgnore;

  const Rect bounds = transform->BoundsOf({Vec2(0), widget.Size()});
  const bool blocks = widget.pointerMode_ == PointerMode::kBlock || widget.TakesPointer();
  placed_.push_back({&widget, *transform, bounds, inherited.clip, inherited.tint,
                     inherited.takesPointer && blocks, inherited.inWorld});

  const Widget::ContentLook look = widget.LookOfContent();
  inherited.transform = transform->Moved(look.shift);
  inherited.tint = inherited.tint * look.tint;
  if (look.clipped) inherited.clip = Intersection(inherited.clip, bounds);
  for (Widget* child : widget.children_) Place(*child, inherited);
}

std::optional<PlacedWidget> UiSystem::Find(const Widget& widget) {
  for (const PlacedWidget& placed : Placed()) {
    if (placed.widget == &widget) return placed;
  }
  return {};
}

Widget* UiSystem::WidgetAt(Vec2 pixel) {
  // The topmost first, without a reversed view: clang 14 cannot compile those of libstdc++ 12.
  const std::vector<PlacedWidget>& all = Placed();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const PlacedWidget& placed = *it;
    if (!placed.takesPointer || !placed.clip.Contains(pixel)) continue;
    // Tested in the widget's own units, since the bounds of a turned widget also cover corners
    // outside it.
    if (Rect{Vec2(0), placed.widget->Size()}.Contains(placed.transform.Inverse(pixel))) return placed.widget;
  }
  return nullptr;
}

const UiDrawList& UiSystem::Draw() {
  drawList_.corners.clear();
  drawList_.batches.clear();
  if (Placed().empty()) return drawList_;
  if (!atlas_) atlas_ = std::make_unique<Atlas>(GetFonts());

  Painter painter(drawList_, *atlas_, PixelsPerUnit());
  for (const PlacedWidget& placed : placed_) {
    const Vec2 seen = Intersection(Inflated(placed.bounds, kOverhang * PixelsPerUnit()), placed.clip).size;
    if (seen.x == 0 || seen.y == 0) continue;
    // tint_ is applied here and not in Place, so children do not inherit it.
    painter.Begin(placed.transform, placed.clip, placed.tint * placed.widget->tint_);
    placed.widget->Paint(painter);
  }
  return drawList_;
}

}  // namespace lanista
