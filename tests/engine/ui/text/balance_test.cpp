/*
 * Compares the same text fitted with and without balancing. Each test first measures the unbroken
 * text, then makes a box as a share of that width, so the number of lines does not hang on exact
 * font metrics. Balancing may move words between lines, but must not add lines, widen the text or
 * lose glyphs.
 */
#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_block.h"

namespace lanista {
namespace {

constexpr std::string_view kTerms = "Одна дуэль в день. Побеждённые остаются в живых.";

TextBlock Fitted(Fonts& fonts, std::string_view text, bool balance, Vec2 box) {
  TextBlock block(text, {.size = 14, .balance = balance}, fonts);
  block.Fit(box);
  return block;
}

// The glyphs on the last line, which lies lowest.
size_t OnLastLine(const TextBlock& block) {
  // Pen heights grow downwards, so the largest is the last line. Glyphs of one line share exactly
  // the same pen height, which makes the plain comparison enough. A block without glyphs gives 0.
  float lowest = 0;
  for (const TextBlock::PlacedGlyph& placed : block.Glyphs()) lowest = std::max(lowest, placed.pen.y);
  return size_t(
      std::ranges::count_if(block.Glyphs(), [&](const auto& placed) { return placed.pen.y == lowest; }));
}

TEST(BalancedText, KeepsTheLinesButEvensThem) {
  Fonts fonts;
  const float full = TextBlock(kTerms, {.size = 14}, fonts).Width().wanted;
  // The shares run from several lines to a box wider than the text, where a single line leaves
  // nothing to even out.
  for (const float share : {0.35F, 0.5F, 0.75F, 0.9F, 1.2F}) {
    const Vec2 box{full * share, 200};
    const TextBlock plain = Fitted(fonts, kTerms, false, box);
    const TextBlock even = Fitted(fonts, kTerms, true, box);
    EXPECT_EQ(even.LineCount(), plain.LineCount()) << share;
    EXPECT_FALSE(even.IsCut()) << share;
    EXPECT_EQ(even.Glyphs().size(), plain.Glyphs().size()) << share;
    EXPECT_LE(even.Ink().size.x, plain.Ink().size.x + 0.01F) << share;
  }
}

TEST(BalancedText, LeavesNoWordAloneOnTheLastLine) {
  Fonts fonts;
  const float full = TextBlock(kTerms, {.size = 14}, fonts).Width().wanted;
  const Vec2 box{full * 0.9F, 200};
  // Unbalanced, the six letters of the last word are left alone.
  ASSERT_EQ(Fitted(fonts, kTerms, false, box).LineCount(), 2);
  ASSERT_EQ(OnLastLine(Fitted(fonts, kTerms, false, box)), 6U);
  const TextBlock even = Fitted(fonts, kTerms, true, box);
  EXPECT_EQ(even.LineCount(), 2);
  EXPECT_GT(OnLastLine(even), 15U);
}

TEST(BalancedText, CutsAsThePlainTextWhereLinesAreLeftOut) {
  Fonts fonts;
  const float full = TextBlock(kTerms, {.size = 14}, fonts).Width().wanted;
  // The text needs several lines at this width, but a height of 20 is too low for two lines of
  // size 14. Narrower lines would then only lose more glyphs, so balancing must change nothing.
  const Vec2 box{full * 0.35F, 20};
  const TextBlock plain = Fitted(fonts, kTerms, false, box);
  const TextBlock even = Fitted(fonts, kTerms, true, box);
  EXPECT_TRUE(even.IsCut());
  EXPECT_EQ(even.Glyphs().size(), plain.Glyphs().size());
}

}  // namespace
}  // namespace lanista
