#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/fonts.h"

namespace lanista {

// A text turned into glyphs, and then fitted into a box.
class TextBlock {
 public:
  static constexpr float kLineHeight = 1.2F;

  struct PlacedGlyph {
    Glyph glyph;
    // On the baseline, from the box's top left corner.
    Vec2 pen;
  };

  TextBlock(std::string_view text, const TextStyle& style, Fonts& fonts);

  Extent Width() const;
  Extent Height(float width) const;
  // Free when the box is the same as last time.
  void Fit(Vec2 box);

  float FittedSize() const { return size_; }
  // Some of it is left out, or a word is split.
  bool IsCut() const { return cut_; }
  int LineCount() const { return lineCount_; }
  const std::vector<PlacedGlyph>& Glyphs() const { return placed_; }
  // Around the letters, from the box's top left corner.
  const Rect& Ink() const { return ink_; }
  // The width of the first characters at the style's size.
  float WidthOf(size_t characters) const;

 private:
  struct Character {
    char32_t code;
    Glyph glyph;
    bool mayStartLine;
  };
  // Widths are in text sizes, and leave out trailing spaces.
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  Line NextLine(size_t begin, float width) const;
  std::vector<Line> Break(float width) const;
  std::vector<Line> Balanced(std::vector<Line> lines, float width) const;
  float LargestSizeFor(float width) const;
  void PlaceLine(Line line, float top, bool ellipsis);

  TextStyle style_;
  std::vector<Character> characters_;
  Glyph ellipsis_;
  float longestLine_ = 0;
  float longestWord_ = 0;

  Vec2 box_{-1};
  float size_ = 0;
  bool cut_ = false;
  int lineCount_ = 0;
  std::vector<PlacedGlyph> placed_;
  Rect ink_;
};

}  // namespace lanista
