#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace lanista {

class TextBlock;

// UTF-8 text. A line feed starts a new line.
class Label : public Widget {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {}, const Layout& layout = {});
  ~Label() override;

  const std::string& Text() const { return text_; }
  // Free when the text is the same.
  void SetText(std::string_view text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetColor(Color color) { style_.color = color; }

  std::string_view Caption() const override { return text_; }
  // The text as it fits the last layout.
  const TextBlock& Fitted();
  // Where the letters are, in the label's own units.
  Rect TextRect();

 protected:
  Extent MeasureContent(int axis) override;
  void Paint(Painter& painter) override;

 private:
  TextBlock& Block();

  std::string text_;
  TextStyle style_;
  std::unique_ptr<TextBlock> block_;
};

}  // namespace lanista
