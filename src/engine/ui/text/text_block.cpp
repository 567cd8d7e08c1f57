/*
 * Decodes a text into glyphs once, then breaks, shrinks, balances and places them for a given box.
 * Widths are kept in multiples of the text size, so trying another size needs no new glyph lookup,
 * just a box width divided by that size. Fit picks the size, breaks lines through NextLine and
 * hands those that have room to PlaceLine, which fills placed_ and widens ink_.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>

#include "engine/ui/text/utf8.h"

namespace lanista {
namespace {

// Where the baseline lies in a line, so that capitals and Chinese both look centred.
constexpr float kBaseline = 0.94F;
constexpr float kShrinkStep = 0.5F;
// In units. It keeps rounding in the layout from wrapping a text that was given exactly its width.
constexpr float kSlack = 0.05F;
constexpr int kBalanceSteps = 12;

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…%,.!?:;)";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

bool IsChinese(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool IsBlank(char32_t c) { return c == ' ' || c == '\n'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  // A hyphen lets "well-known" part after it but holds "3-5" together, since digits do not lie
  // above '9'.
  const bool hyphen = before == '-' && after > '9';
  return IsBlank(before) || hyphen || IsChinese(before) || IsChinese(after);
}

// The last line needs no leading under it.
float HeightOf(size_t lines, float size) { return (float(lines - 1) * TextBlock::kLineHeight + 1) * size; }

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Fonts& fonts)
    : style_(style), ellipsis_(fonts.Find(U'…', style.face)) {
  style_.minSize = std::min(style.minSize, style.size);
  // As if a line had just ended: the first character may start a line, so back() is not reached
  // while characters_ is empty.
  char32_t previous = '\n';
  float word = 0;
  for (char32_t code : DecodeUtf8(text)) {
    if (code < ' ' && code != '\n') code = ' ';
    const Glyph glyph = fonts.Find(code == '\n' ? ' ' : code, style.face);
    const bool mayStartLine = previous == '\n' || (style.wrap && MayBreakBetween(previous, code));
    // A pair that a line may part is left as it is, and so is a blank that may end a line.
    if (!mayStartLine && !IsBlank(code) && !IsBlank(previous)) {
      // Kerning goes into the left glyph's advance, so later sums include it. That glyph is
      // already counted in word, hence the second addition.
      const float kern = fonts.Kern(characters_.back().glyph, glyph);
      characters_.back().glyph.advance += kern;
      word += kern;
    }
    characters_.push_back({code, glyph, mayStartLine});
    word = (mayStartLine ? 0 : word) + glyph.advance;
    // Without wrap nothing but a line end resets word, so this becomes the widest whole line and
    // LargestSizeFor shrinks towards fitting that.
    if (!IsBlank(code)) longestWord_ = std::max(longestWord_, word);
    previous = code;
  }
  for (const Line& line : Break(INFINITY)) longestLine_ = std::max(longestLine_, line.width);
}

// Takes characters until one passes width, then goes back to the last place where a line may
// start. With advances of 0.5, spaces included, "ab cd" in a width of 1.8 overflows at c and gives
// end 3 and width 1. A word with no such place is split, but one character is taken however narrow
// the width, so Break makes progress.
TextBlock::Line TextBlock::NextLine(size_t begin, float width) const {
  Line line{begin, begin, 0};
  Line atLastBreak = line;
  for (float pen = 0; line.end < characters_.size(); ++line.end) {
    const Character& next = characters_[line.end];
    // The line end is consumed with its line, so a text that ends in one gets no empty line after
    // it.
    if (next.code == '\n') return {begin, line.end + 1, line.width};
    if (next.mayStartLine) atLastBreak = line;
    pen += next.glyph.advance;
    if (next.code == ' ') continue;
    if (pen > width && line.end > begin) return atLastBreak.end > begin ? atLastBreak : line;
    line.width = pen;
  }
  return line;
}

std::vector<TextBlock::Line> TextBlock::Break(float width) const {
  if (!style_.wrap) width = INFINITY;
  // An empty text still yields one empty line, so HeightOf can subtract one from the count.
  std::vector<Line> lines{NextLine(0, width)};
  while (lines.back().end < characters_.size()) lines.push_back(NextLine(lines.back().end, width));
  return lines;
}

float TextBlock::LargestSizeFor(float width) const {
  float size = style_.size;
  while (size > style_.minSize && longestWord_ * size > width + kSlack) size -= kShrinkStep;
  return std::max(size, style_.minSize);
}

Extent TextBlock::Width() const { return {longestWord_ * style_.minSize, longestLine_ * style_.size}; }

Extent TextBlock::Height(float width) const {
  const auto heightAt = [&](float size) {
    return float(Break((width + kSlack) / size).size()) * kLineHeight * size;
  };
  // At least one line at the style's own size, so a text shrunk to fit its width does not ask for
  // a lower row.
  const float wanted = std::max(heightAt(LargestSizeFor(width)), kLineHeight * style_.size);
  return {std::min(heightAt(style_.minSize), wanted), wanted};
}

float TextBlock::WidthOf(size_t characters) const {
  float width = 0;
  for (size_t i = 0; i < std::min(characters, characters_.size()); ++i) width += characters_[i].glyph.advance;
  return width * style_.size;
}

void TextBlock::Fit(Vec2 box) {
  if (box == box_) return;
  box_ = box;
  const Vec2 room = box + kSlack;

  size_ = LargestSizeFor(box.x);
  std::vector<Line> lines = Break(room.x / size_);
  while (size_ > style_.minSize && HeightOf(lines.size(), size_) > room.y) {
    size_ = std::max(size_ - kShrinkStep, style_.minSize);
    lines = Break(room.x / size_);
  }

  const bool allShown = HeightOf(lines.size(), size_) <= room.y;
  if (style_.balance && lines.size() > 1 && allShown) lines = Balanced(std::move(lines), room.x / size_);
  size_t shown = lines.size();
  while (shown > 1 && HeightOf(shown, size_) > room.y) --shown;
  cut_ = shown < lines.size() || longestWord_ * size_ > room.x;
  lineCount_ = int(shown);

  const float top = (box.y - float(shown) * kLineHeight * size_) * Fraction(style_.align.y);
  placed_.clear();
  ink_ = {{box.x, top + 0.2F * size_}, {0, HeightOf(shown, size_) - 0.2F * size_}};
  for (size_t i = 0; i < shown; ++i) {
    const bool more = (i + 1 == shown && shown < lines.size()) || lines[i].width * size_ > room.x;
    PlaceLine(lines[i], top + float(i) * kLineHeight * size_, more);
  }
}

// The narrowest width that breaks into no more lines than the full one does.
std::vector<TextBlock::Line> TextBlock::Balanced(std::vector<Line> lines, float width) const {
  // A search by halves. It starts above the longest word so that no word is split, and width stays
  // a value known to give few enough lines.
  float narrow = longestWord_;
  for (int step = 0; step < kBalanceSteps && narrow < width; ++step) {
    const float middle = (narrow + width) / 2;
    std::vector<Line> tried = Break(middle);
    if (tried.size() > lines.size()) {
      narrow = middle;
    } else {
      width = middle;
      lines = std::move(tried);
    }
  }
  return lines;
}

void TextBlock::PlaceLine(Line line, float top, bool ellipsis) {
  if (ellipsis) {
    // NextLine is called directly, since Break would ignore the width when wrap is off.
    line = NextLine(line.begin, box_.x / size_ - ellipsis_.advance);
    line.width += ellipsis_.advance;
  }
  const float width = line.width * size_;
  const float left = (box_.x - width) * Fraction(style_.align.x);
  // Lines share one alignment, so the widest is also the leftmost and these two stay in step.
  ink_.position.x = std::min(ink_.position.x, left);
  ink_.size.x = std::max(ink_.size.x, width);

  Vec2 pen{left, top + kBaseline * size_};
  for (size_t i = line.begin; i < line.end; ++i) {
    if (!IsBlank(characters_[i].code)) placed_.push_back({characters_[i].glyph, pen});
    pen.x += characters_[i].glyph.advance * size_;
  }
  if (ellipsis) placed_.push_back({ellipsis_, {left + width - ellipsis_.advance * size_, pen.y}});
}

}  // namespace lanista
