#pragma once

#include <cstdint>

namespace lanista {

// sRGB with straight alpha.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, Byte(alpha * 255)}; }
  // Darker below 1, lighter above.
  constexpr Color Shaded(float by) const { return {Byte(r * by), Byte(g * by), Byte(b * by), a}; }
  bool operator==(const Color&) const = default;

  // NOLINTNEXTLINE(bugprone-incorrect-roundings): v is positive there, and std::lround is not constexpr.
  static constexpr uint8_t Byte(float v) { return v <= 0 ? 0 : (v >= 255 ? 255 : uint8_t(v + 0.5F)); }
};

constexpr Color Rgb(uint32_t hex) { return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255}; }

constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return Color::Byte(a + (b - a) * t); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace lanista
