/*
 * Checks the kerning of glyph pairs and its effect on the width of a text. Kern values are shares
 * of the font size, and negative ones pull a pair together: -0.02 at size 20 is 0.4 units.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_block.h"

namespace lanista {
namespace {

float Kern(Fonts& fonts, char32_t left, char32_t right, Face face = Face::kRegular) {
  return fonts.Kern(fonts.Find(left, face), fonts.Find(right, face));
}

TEST(Kerning, DrawsTheFontsPairsCloser) {
  Fonts fonts;
  for (const Face face : {Face::kRegular, Face::kBold, Face::kTitle}) {
    EXPECT_LT(Kern(fonts, 'A', 'V', face), -0.02F) << int(face);
    EXPECT_LT(Kern(fonts, 'T', 'o', face), -0.02F) << int(face);
  }
  // The two come from different fonts.
  EXPECT_EQ(Kern(fonts, 'A', U'角'), 0);
}

TEST(Kerning, NarrowsATextButNotWhereALineMayBreak) {
  Fonts fonts;
  const auto width = [&](std::string_view text) {
    return TextBlock(text, {.size = 20}, fonts).Width().wanted;
  };
  const Glyph a = fonts.Find('A', Face::kRegular);
  const Glyph v = fonts.Find('V', Face::kRegular);
  EXPECT_NEAR(width("AV"), (a.advance + v.advance + fonts.Kern(a, v)) * 20, 0.01F);
  // "AVAV" has one pair more than two separate "AV", the V and A in the middle. That pair alone
  // must save over 1 unit.
  EXPECT_LT(width("AVAV"), 2 * width("AV") - 1);
  const float space = fonts.Find(' ', Face::kRegular).advance * 20;
  // A line may break at the space, so neither neighbour is kerned against it and the width is the
  // plain sum.
  EXPECT_NEAR(width("AV AV"), 2 * width("AV") + space, 0.01F);
}

}  // namespace
}  // namespace lanista
