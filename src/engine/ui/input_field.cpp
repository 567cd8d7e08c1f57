/*
 * Edits one line of text, kept as UTF-8 in text_, while caret_ counts decoded characters. A press
 * places the caret and takes the focus, which the UI system holds for one widget at a time. While
 * focused, OnFrame passes keystrokes to Apply; Enter, Escape or being disabled ends that. Text
 * comes in through Insert, which filters it and keeps to the limit. Paint works out scroll_, and
 * OnPress relies on it to find the character under the pointer.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

constexpr float kWantedWidth = 160;
constexpr float kCaretWidth = 1.5F;

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Line breaks and tabs go too, so a pasted "a", line break, "b" becomes "ab".
  std::erase_if(characters,
                [](char32_t c) { return c < ' ' || (c >= 0x7F && c < 0xA0) || c == kBrokenCharacter; });
  return characters;
}

// One line that neither wraps nor shrinks.
TextBlock Line(std::string_view text, TextStyle style, float height, Fonts& fonts) {
  style.wrap = false;
  style.minSize = style.size;
  style.align = anchor::kLeft;
  TextBlock line(text, style, fonts);
  line.Fit({line.Width().wanted, height});
  return line;
}

}  // namespace

// Leaves the caret after the text. onChanged is not called, as only OnFrame reports changes.
void InputField::SetText(std::string_view text) {
  text_.clear();
  caret_ = 0;
  Insert(text);
}

void InputField::SetLengthLimit(int limit) {
  limit_ = std::max(limit, 0);
  // A copy, since SetText empties text_ before it reads its argument. Inserting afresh cuts
  // "hello" to "hel" under a limit of 3.
  SetText(std::string(text_));
}

void InputField::Insert(std::string_view text) {
  std::u32string characters = DecodeUtf8(text_);
  // Counts on text_ being within the limit already: "abc" under a limit of 5 has room for two
  // more.
  const std::u32string added = Printable(text).substr(0, limit_ - characters.size());
  text_ = EncodeUtf8(characters.insert(caret_, added));
  caret_ += added.size();
}

bool InputField::IsFocused() const { return Ui().Focused() == this; }

void InputField::Focus() {
  if (!IsLive()) return;
  Ui().focused_ = this;
  lastEdit_ = GetWorld().RealTime();
  Input().SetTypingArea(ScreenRect());
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  Ui().focused_ = nullptr;
  Input().SetTypingArea({});
}

void InputField::OnDisabled() {
  Control::OnDisabled();
  Unfocus();
}

void InputField::OnPress(const Pointer& pointer) {
  const TextBlock line = Line(text_, style_.text, 0, Ui().GetFonts());
  const float x = pointer.position.x - ContentRect().position.x + scroll_;
  const size_t length = DecodeUtf8(text_).size();
  // The caret passes a character once x is beyond its middle. With characters 10 wide, x = 14 puts
  // it after the first and x = 16 after the second.
  caret_ = 0;
  while (caret_ < length && line.WidthOf(caret_) + line.WidthOf(caret_ + 1) < 2 * x) ++caret_;
  Focus();
}

void InputField::OnFrame() {
  if (!IsFocused()) return;
  // Told again each frame, as the field may have moved.
  Input().SetTypingArea(ScreenRect());
  for (const Keystroke& stroke : Input().Keystrokes()) {
    // Enter, Escape or a handler may have ended the focus, and the remaining keystrokes are then
    // not for this field.
    if (!IsFocused()) break;
    const std::string before = text_;
    Apply(stroke);
    lastEdit_ = GetWorld().RealTime();
    if (text_ != before && onChanged) onChanged(text_);
  }
}

void InputField::Apply(const Keystroke& stroke) {
  // Comes before the check below, so text that arrives during a composition is still taken.
  Insert(stroke.text);
  // While an input method is composing, the keys are its own.
  if (!Input().Composition().empty()) return;

  std::u32string characters = DecodeUtf8(text_);
  if (stroke.key == Key::kBackspace && caret_ > 0) text_ = EncodeUtf8(characters.erase(--caret_, 1));
  // At the end of the text this erases nothing.
  if (stroke.key == Key::kDelete) text_ = EncodeUtf8(characters.erase(caret_, 1));
  if (stroke.key == Key::kLeft && caret_ > 0) --caret_;
  if (stroke.key == Key::kRight && caret_ < characters.size()) ++caret_;
  if (stroke.key == Key::kHome) caret_ = 0;
  if (stroke.key == Key::kEnd) caret_ = characters.size();
  if (stroke.key == Key::kEnter || stroke.key == Key::kEscape) Unfocus();
  // After Unfocus, so a handler that calls Focus keeps the field focused.
  if (stroke.key == Key::kEnter && onSubmit) onSubmit(text_);
}

Extent InputField::MeasureContent(int axis) {
  // The wanted size does not depend on the text, so the field does not grow as one types.
  const float line = style_.text.size * TextBlock::kLineHeight;
  return {line, axis == 0 ? kWantedWidth : line};
}

Widget::ContentLook InputField::LookOfContent() const {
  // The children, such as a hint, show only while there is neither text nor a composition.
  const bool empty = text_.empty() && (!IsFocused() || Input().Composition().empty());
  return {.tint = empty ? kWhite : kClear};
}

void InputField::Paint(Painter& painter) {
  const bool focused = IsFocused();
  painter.Plate({Vec2(0), Size()}, focused ? style_.focused : style_.normal);

  const Rect box = ContentRect();
  const std::u32string composing = focused ? Printable(Input().Composition()) : U"";
  // The composition is put into a copy at the caret; text_ stays as it is.
  const TextBlock line =
      Line(EncodeUtf8(DecodeUtf8(text_).insert(caret_, composing)), style_.text, box.size.y, Ui().GetFonts());
  const float caret = line.WidthOf(caret_ + composing.size());
  // Moves only as far as the caret needs, and leaves no gap after the text. In a box 100 wide,
  // with text 250 wide and the caret at 180, scroll_ is held between 80 and 150. Text that fits
  // gives 0.
  scroll_ = focused ? std::max(std::min({scroll_, caret, line.Width().wanted - box.size.x}),
                               std::max(caret - box.size.x, 0.0F))
                    : 0;

  // Wider than the box by a caret's width, so a caret at either end is not cut off.
  painter.Mask(box.position - kCaretWidth, {1, 0});
  painter.Mask(box.End() + kCaretWidth, {-1, 0});
  painter.Text(line, box.position - Vec2(scroll_, 0), style_.text);
  if (!focused) return;

  const float height = style_.text.size * 1.1F;
  const Vec2 top{box.position.x - scroll_, box.Center().y - height / 2};
  const Fill ink{style_.text.color};
  // Underlines the composition; it has no width when there is none.
  painter.Plate({top + Vec2(line.WidthOf(caret_), height), {caret - line.WidthOf(caret_), 1}}, ink);
  // Lit for the first 0.6 of each second since the last edit, so it stays visible during typing.
  if (std::fmod(GetWorld().RealTime() - lastEdit_, 1.0) < 0.6)
    painter.Plate({top + Vec2(caret, 0), {kCaretWidth, height}}, ink);
}

}  // namespace lanista
