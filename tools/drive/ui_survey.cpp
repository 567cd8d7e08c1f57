/*
 * Judges a finished UI layout from a list of placed widgets taken once, when the survey is built.
 * The list's order counts as drawing order, so a widget can be covered by later entries alone.
 * Text is measured by its letters and other widgets by their bounds, cut to the clip where
 * visibility is at stake. Problems() runs the checks over the list; a check answers with a phrase,
 * or an empty string when it finds nothing. FreePoint() also asks the live UI system, so a survey
 * should be used before the UI changes.
 */
#include "drive/ui_survey.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/utf8.h"

namespace lanista {
namespace {

// In pixels.
constexpr float kSmallestText = 12;
constexpr float kSmallestTarget = 36;
constexpr float kTolerance = 1;

// Both sides must exceed the tolerance, so a sliver 1 px wide left over from an intersection
// counts as nothing.
bool HasArea(const Rect& rect) { return rect.size.x > kTolerance && rect.size.y > kTolerance; }

bool Encloses(const Rect& outer, const Rect& inner, float tolerance = kTolerance) {
  const Rect generous = Inflated(outer, tolerance);
  return generous.Contains(inner.position) && generous.Contains(inner.End());
}

// Null means "no text to judge": either the caption is empty or the widget is not a label.
Label* AsText(const PlacedWidget& placed) {
  return placed.widget->Caption().empty() ? nullptr : dynamic_cast<Label*>(placed.widget);
}

// A label's letters, or any other widget's rectangle.
Rect Substance(const PlacedWidget& placed) {
  Label* label = AsText(placed);
  return label ? placed.transform.BoundsOf(label->TextRect()) : placed.bounds;
}

// A picture never counts: the rim of a panel lies over all of it and hides nothing.
bool IsOpaque(const PlacedWidget& placed) {
  // A backdrop counts as fully filled, so only the tints can make it see-through. With a final
  // alpha of 200 a widget still lets things show; from 201 it hides them.
  const bool solid = dynamic_cast<const Backdrop*>(placed.widget) != nullptr;
  return ((solid ? kWhite : placed.widget->GetFill().color) * placed.tint * placed.widget->Tint()).a > 200;
}

std::string Describe(const Widget& widget) {
  const std::string_view text = widget.Caption();
  return widget.Owner().Path() + (text.empty() ? "" : " '" + std::string(text) + "'");
}

}  // namespace

// Searches depth first, and the first caption that isn't empty wins. Inactive children are skipped
// with all they hold, but the object passed in is not itself tested. The result is a view, not a
// copy.
std::string_view TextOf(const Object& object) {
  const Widget* widget = object.Get<Widget>();
  std::string_view text = widget ? widget->Caption() : "";
  for (const auto& child : object.Children()) {
    if (text.empty() && child->IsActive()) text = TextOf(*child);
  }
  return text;
}

// The nearest object upwards with a control or a listener decides, and the control is asked first.
// A disabled control therefore blocks the press even when something above it listens.
bool IsPressable(const Widget& widget) {
  for (const Object* object = &widget.Owner(); object; object = object->Parent()) {
    if (const Control* control = object->Get<Control>()) return control->IsInteractable();
    if (object->Get<PointerListener>()) return true;
  }
  return false;
}

// Members are initialised in the order the class declares them, so ui_ must stay declared before
// placed_, which reads from it.
UiSurvey::UiSurvey(World& world) : ui_(world.GetSystem<UiSystem>()), placed_(ui_.Placed()) {}

// The result points into placed_, which lets callers step on from it to the widgets drawn later.
const PlacedWidget* UiSurvey::Find(const Widget* widget) const {
  const auto found = std::ranges::find(placed_, widget, &PlacedWidget::widget);
  return found == placed_.end() ? nullptr : &*found;
}

// The widget must be in this survey, because the result of Find() is used unchecked. A single
// later widget has to hide the whole part: two that hide half each do not count. The widget's own
// contents are left out, since they are drawn over it without hiding it from the player.
bool UiSurvey::IsCovered(const PlacedWidget& placed, const Rect& part) const {
  return std::any_of(Find(placed.widget) + 1, placed_.data() + placed_.size(),
                     [&](const PlacedWidget& later) {
                       return Encloses(Intersection(later.bounds, later.clip), part) && IsOpaque(later) &&
                              !later.widget->Owner().IsInside(placed.widget->Owner());
                     });
}

bool UiSurvey::IsVisible(const PlacedWidget& placed) const {
  const Rect seen = Intersection(Substance(placed), placed.clip);
  return HasArea(seen) && !IsCovered(placed, seen);
}

std::vector<PlacedWidget> UiSurvey::Visible() const {
  std::vector<PlacedWidget> visible;
  std::ranges::copy_if(placed_, std::back_inserter(visible),
                       [this](const PlacedWidget& placed) { return IsVisible(placed); });
  return visible;
}

// Tries nine points, the centre first. For an area of 100 x 40 px at the origin these begin with
// (50, 20), (50, 8) and (50, 32), then go on to x = 20 and x = 80.
std::optional<Vec2> UiSurvey::FreePoint(const Widget& widget) const {
  const PlacedWidget* placed = Find(&widget);
  const Rect area = placed ? Intersection(placed->bounds, placed->clip) : Rect{};
  if (!HasArea(area)) return {};
  const Object& object = widget.Owner();
  for (const float x : {0.5F, 0.2F, 0.8F}) {
    for (const float y : {0.5F, 0.2F, 0.8F}) {
      const Vec2 point = area.position + area.size * Vec2(x, y);
      const Widget* top = ui_.WidgetAt(point);
      if (!top) continue;
      const Object& hit = top->Owner();
      // Hitting something inside the widget counts only if both have the same nearest control;
      // otherwise a button on a panel would pass for the panel.
      const bool within =
          hit.IsInside(object) && hit.GetInParents<Control>() == object.GetInParents<Control>();
      // A label lets the pointer through to its button.
      if (within || (object.IsInside(hit) && !object.Get<PointerListener>())) return point;
    }
  }
  return {};
}

std::string UiSurvey::Clipping(const PlacedWidget& placed) const {
  if (Label* label = AsText(placed)) {
    if (label->Fitted().IsCut()) return "is cut";
    // Judged in real pixels: text fitted at size 10 and scaled by 1.1 is reported as 11.0 px,
    // while a scale of 1.2 gives 12 and passes.
    const float pixels = label->Fitted().FittedSize() * placed.transform.Scale();
    if (pixels < kSmallestText - 0.01F && !placed.inWorld) return "is only " + Fixed(pixels, 1) + " px";
  }
  // What a scroll area hides can be scrolled to.
  Rect rect = Substance(placed);
  const Rect screen{Vec2(0), ui_.ScreenSize()};
  // A clip equal to the screen is not applied, because whatever is cut to the screen fits it. On a
  // screen 1280 px wide, a label from 1250 to 1300 has to stay uncut to be noticed.
  if (placed.clip != screen) rect = Intersection(rect, placed.clip);
  return placed.inWorld || !HasArea(rect) || Encloses(screen, rect) ? "" : "is off the screen";
}

std::string UiSurvey::Spilling(const PlacedWidget& placed) const {
  const Object& object = placed.widget->Owner();
  const Layout& layout = placed.widget->GetLayout();
  // A widget that was moved, scaled, turned, floated or offset no longer sits where plain layout
  // would put it, so leaving its container is not held against it.
  const bool moved = object.LocalPosition() != Vec3(0) || object.LocalScale() != Vec3(1) ||
                     object.LocalRotation() != kNoRotation;
  const PlacedWidget* parent = Find(object.Parent()->GetInParents<Widget>());
  if (!parent || moved || layout.floating || layout.offset != Vec2(0)) return "";

  Rect room = parent->bounds;
  // Content may be taller than a scroll area, so the room takes over the widget's own vertical
  // span and only sideways spilling is left to find.
  if (dynamic_cast<ScrollArea*>(parent->widget))
    room = {{room.position.x, placed.bounds.position.y}, {room.size.x, placed.bounds.size.y}};
  return Encloses(room, placed.bounds, 2 * ui_.PixelsPerUnit()) ? "" : "spills out of its container";
}

std::string UiSurvey::SmallTarget(const PlacedWidget& placed) const {
  const auto* control = dynamic_cast<const Control*>(placed.widget);
  const Vec2 size = placed.bounds.size;
  if (!control || !control->IsInteractable() || std::min(size.x, size.y) > kSmallestTarget - 0.5F) return "";
  return "is a target of only " + Whole(size.x) + " x " + Whole(size.y) + " px";
}

std::string UiSurvey::MissingGlyphs(const PlacedWidget& placed) const {
  const Label* label = AsText(placed);
  std::u32string missing = DecodeUtf8(placed.widget->Caption());
  // Removes what can be shown and keeps the rest. The broken character stays in even if the font
  // has a glyph for it, and a character missing twice is listed twice.
  std::erase_if(missing, [&](char32_t c) {
    return c < ' ' || (c != kBrokenCharacter &&
                       ui_.GetFonts().HasGlyph(c, label ? label->Style().face : Face::kRegular));
  });
  return missing.empty() ? "" : "has no glyph for " + EncodeUtf8(missing);
}

std::string UiSurvey::Overlapping(const PlacedWidget& placed) const {
  if (!AsText(placed) || placed.inWorld) return "";
  const Rect own = Intersection(Substance(placed), placed.clip);
  // Looking only at later labels reports a pair once, under the label drawn first.
  for (const PlacedWidget* later = Find(placed.widget) + 1; later < placed_.data() + placed_.size();
       ++later) {
    // A pop-up that is still fading in covers nothing yet.
    if (!AsText(*later) || later->tint.a < 255) continue;
    const Rect shared = Intersection(own, Intersection(Substance(*later), later->clip));
    if (HasArea(shared) && !IsCovered(placed, shared)) return "overlaps " + Describe(*later->widget);
  }
  return "";
}

std::vector<std::string> UiSurvey::Problems() const {
  std::vector<std::string> problems;
  const auto note = [&](const PlacedWidget& placed, const std::string& problem) {
    if (!problem.empty()) problems.push_back(Describe(*placed.widget) + " " + problem);
  };
  // A widget can add up to five entries, one for spilling and one for each of the four checks
  // below.
  for (const PlacedWidget& placed : placed_) {
    // What has spilt may be out of sight for that very reason.
    if (!IsCovered(placed, placed.bounds)) note(placed, Spilling(placed));
    // A row that is only scrolled away is checked like the rest.
    const bool scrolledAway = placed.widget->Owner().GetInParents<ScrollArea>() && HasArea(placed.clip) &&
                              !IsCovered(placed, placed.clip);
    if (!IsVisible(placed) && !scrolledAway) continue;
    for (const auto check :
         {&UiSurvey::Clipping, &UiSurvey::SmallTarget, &UiSurvey::MissingGlyphs, &UiSurvey::Overlapping})
      note(placed, (this->*check)(placed));
  }
  return problems;
}

}  // namespace lanista
