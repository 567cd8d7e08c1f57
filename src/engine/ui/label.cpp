/*
 * Keeps a string with its style, and builds the text block from them only when measuring, fitting
 * or painting first needs it.
 */
#include "engine/ui/label.h"

#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_system.h"

namespace lanista {

Label::Label(std::string_view text, const TextStyle& style, const Layout& layout)
    : Widget(layout), text_(text), style_(style) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // The block was built from the old text; the next Block() call makes a new one.
  block_.reset();
  InvalidateLayout();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  block_.reset();
  InvalidateLayout();
}

TextBlock& Label::Block() {
  if (!block_) block_ = std::make_unique<TextBlock>(text_, style_, Ui().GetFonts());
  return *block_;
}

const TextBlock& Label::Fitted() {
  Block().Fit(ContentRect().size);
  return *block_;
}

Rect Label::TextRect() {
  const Rect& ink = Fitted().Ink();
  return {ContentRect().position + ink.position, ink.size};
}

Extent Label::MeasureContent(int axis) {
  return axis == 0 ? Block().Width() : Block().Height(ContentRect().size.x);
}

void Label::Paint(Painter& painter) {
  Widget::Paint(painter);
  // The colour is read from style_ here, which is why SetColor can leave the block alone.
  painter.Text(Fitted(), ContentRect().position, style_);
}

}  // namespace lanista
