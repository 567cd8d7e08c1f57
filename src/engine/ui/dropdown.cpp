/*
 * Shows the chosen option in a box and, on a click, builds a list of buttons under the world's
 * root. Open makes the list from options_ and value_, and Close takes it away again; a row's click
 * closes it and then sets the value. Since the list is no child of the box, OnDisabled and
 * SetOptions have to close it themselves.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

constexpr float kArrowRoom = 22;
constexpr float kRowHeight = 36;
constexpr float kListPadding = 4;
constexpr float kMargin = 6;

Layout WithRoomForArrow(Layout layout) {
  layout.padding.after.x += kArrowRoom;
  return layout;
}

// Under the box, or over it when the list does not fit under it and there is more room there.
Layout ListLayout(const Rect& box, float screenHeight, size_t rows) {
  // For a box from y 500 to 540 on a screen 600 high, five rows need 188 and a margin of 6. Only
  // 60 is left below, so the list goes over the box: at most 494 high, its bottom 100 above the
  // screen's. A list that fits neither way takes the roomier side, and its height is capped there.
  const float below = screenHeight - box.End().y;
  const float height = float(rows) * kRowHeight + 2 * kListPadding;
  const bool under = below >= std::min(height + kMargin, box.position.y);
  return {.flow = Flow::kColumn,
          .padding = kListPadding,
          .size = {box.size.x, 0},
          .maxSize = {0, (under ? below : box.position.y) - kMargin},
          .anchor = under ? anchor::kTopLeft : anchor::kBottomLeft,
          .offset = {box.position.x, under ? box.End().y : box.position.y - screenHeight}};
}

}  // namespace

Dropdown::Dropdown(const DropdownStyle& style, const Layout& layout)
    : Button(style.box, WithRoomForArrow(layout)), style_(style) {}

void Dropdown::OnCreated() {
  shown_ = &Owner().AddChild("choice").Add<Label>("", style_.text);
  // Options and value may have been set before there was a label to show them.
  SetValueSilently(value_);
}

void Dropdown::OnDisabled() {
  Button::OnDisabled();
  Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // An open list's rows hold indices into the old options.
  Close();
  SetValueSilently(value_);
}

void Dropdown::SetValueSilently(int index) {
  // The lower bound comes last: with no options the upper one is -1, and the value must still be
  // 0.
  value_ = std::max(std::min(index, int(options_.size()) - 1), 0);
  if (shown_) shown_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueSilently(index);
  // Compares the value as kept: with three options and the last one chosen, SetValue(9) calls
  // nothing.
  if (value_ != before && onChanged) onChanged(value_);
}

void Dropdown::OnRelease(bool clicked) {
  // onClick runs first, so options that its handler sets are in the list that opens.
  Button::OnRelease(clicked);
  if (clicked && !options_.empty()) Open();
}

// The list hangs from the root, where it is over every panel and clipped by none.
void Dropdown::Open() {
  const float unit = Ui().PixelsPerUnit();
  // From screen pixels to the units that layouts use.
  const Rect box = UiTransform::Scaling(1 / unit).BoundsOf(ScreenRect());
  popup_ = &GetWorld().Root().AddChild("dropdownList");
  popup_->AddChild("outside").Add<Button>().onClick = [this] { Close(); };

  Object& rows = popup_->AddChild("options");
  ScrollArea& list = rows.Add<ScrollArea>(ListLayout(box, Ui().ScreenSize().y / unit, options_.size()));
  list.SetFill(style_.list);
  for (int index = 0; index < int(options_.size()); ++index) AddOption(rows, index);
  // Rows are the children in option order, so value_ finds its own. OnRelease opens no empty list,
  // so there is one to find.
  list.Reveal(*rows.Children()[value_]->Get<Widget>());
}

void Dropdown::AddOption(Object& list, int index) {
  Object& row = list.AddChild("Option" + Plain(index + 1));
  Button& button = row.Add<Button>(style_.option, Layout{.padding = {8, 2}, .minSize = {0, kRowHeight}});
  row.AddChild().Add<Label>(options_[index], style_.text);
  button.SetChosen(index == value_);
  button.onClick = [this, index] {
    Close();
    SetValue(index);
  };
}

void Dropdown::Close() {
  if (!popup_) return;
  popup_->Hide();
  popup_->Destroy();
  popup_ = nullptr;
}

void Dropdown::Paint(Painter& painter) {
  Button::Paint(painter);
  // The content ends kArrowRoom short of the usual padding, so the arrow spans 10 to 20 of those
  // 22 units.
  const Vec2 tip{ContentRect().End().x + kArrowRoom - 7, Size().y / 2 + 3};
  painter.Stroke({tip + Vec2(-5, -5), tip, tip + Vec2(5, -5)}, 2, style_.text.color * CurrentLook().content);
}

}  // namespace lanista
