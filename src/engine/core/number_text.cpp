#include "engine/core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace lanista {
namespace {

using Digits = std::array<char, 128>;

// The float as it was meant: 0.35F is 0.35, not 0.3499999940395355.
double ToSevenDigits(float value) {
  if (!std::isfinite(value)) return 0;
  Digits digits{};
  const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::scientific, 6).ptr;
  double rounded = 0;
  std::from_chars(digits.data(), end, rounded);
  return rounded;
}

// Adding zero turns a negative zero into a plain one.
template <class... Precision>
std::string Print(double value, Precision... precision) {
  Digits digits{};
  return {
      digits.data(),
      std::to_chars(digits.begin(), digits.end(), value + 0.0, std::chars_format::fixed, precision...).ptr};
}

}  // namespace

std::string Plain(float value) {
  const bool smallWhole = std::abs(value) < 1e7F && value == std::trunc(value);
  return smallWhole ? Plain(int(value)) : Print(ToSevenDigits(value));
}

std::string Plain(int value) { return std::to_string(value); }

std::string Fixed(float value, int decimals) {
  if (decimals <= 0 && std::abs(value) < 1e9F) return Plain(int(std::lround(value)));
  decimals = std::clamp(decimals, 0, 9);
  const double scale = std::pow(10.0, decimals);
  // The nudge carries a decimal half that binary falls just short of.
  return Print(std::round(ToSevenDigits(value) * scale * (1 + 1e-12)) / scale, decimals);
}

}  // namespace lanista
