/*
 * Compares floats with their exact decimal text, in plain form and rounded to a fixed number of
 * decimals.
 */
#include "engine/core/number_text.h"

#include <cmath>

#include <gtest/gtest.h>

namespace lanista {

TEST(NumberText, PlainKeepsSevenDigitsAndNoTrailingZeros) {
  // Seven digits of 123456789 leave 1234568, filled up with zeros. Minus zero and NaN both come
  // out as a plain 0.
  const std::pair<float, const char*> cases[] = {{2345, "2345"},
                                                 {12.5F, "12.5"},
                                                 {0.35F, "0.35"},
                                                 {1 / 3.0F, "0.3333333"},
                                                 {-0.0F, "0"},
                                                 {-30, "-30"},
                                                 {123456789.0F, "123456800"},
                                                 {NAN, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Plain(value), text);
}

TEST(NumberText, FixedRoundsHalfAwayFromZero) {
  EXPECT_EQ(Whole(2.5F), "3");
  EXPECT_EQ(Whole(-2.5F), "-3");
  EXPECT_EQ(Whole(-0.2F), "0");
  EXPECT_EQ(Fixed(0.35F, 1), "0.4");
  // The float nearest to 1.005 lies just below it, so rounding the exact stored value would give
  // 1.00.
  EXPECT_EQ(Fixed(1.005F, 2), "1.01");
  EXPECT_EQ(Fixed(-0.01F, 1), "0.0");
}

}  // namespace lanista
