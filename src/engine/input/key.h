#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lanista {

// clang-format off
enum class Key : uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kKeypad0, kKeypad1, kKeypad2, kKeypad3, kKeypad4, kKeypad5, kKeypad6, kKeypad7, kKeypad8, kKeypad9,
  kSpace, kTab, kEscape, kEnter, kBackspace, kDelete, kHome, kEnd, kShift, kUp, kDown, kLeft, kRight,
  kMouseLeft, kMouseRight, kCount
};
// clang-format on

constexpr bool IsLetter(Key key) { return key <= Key::kZ; }
constexpr bool IsMouseButton(Key key) { return key >= Key::kMouseLeft; }
// Takes a capital, 'A' to 'Z'.
constexpr Key LetterKey(char letter) { return Key(letter - 'A'); }

// The enumerator's name without its k, in any case: "x", "7", "Keypad1", "Tab".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace lanista
