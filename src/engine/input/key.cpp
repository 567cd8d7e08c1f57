/*
 * Finds the Key for a written name: letters and digits by their distance from the first of their
 * run in the enum, the rest by their place in a table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace lanista {
namespace {

// Must keep the enum's order from kSpace on, since a name's index is added to kSpace.
constexpr std::array<std::string_view, size_t(Key::kCount) - size_t(Key::kSpace)> kNamesFromSpace{
    "space", "tab", "escape", "enter", "backspace", "delete",    "home",      "end",
    "shift", "up",  "down",   "left",  "right",     "mouseleft", "mouseright"};

Key After(Key first, int steps) { return Key(int(first) + steps); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  if (name.empty()) return {};
  std::string lower(name);
  for (char& c : lower) c = char(std::tolower(uint8_t(c)));

  // "Keypad7" splits into "keypad" and '7', which gives kKeypad0 plus 7.
  const char last = lower.back();
  const std::string_view stem(lower.data(), lower.size() - 1);
  const bool digit = last >= '0' && last <= '9';
  if (stem.empty() && last >= 'a' && last <= 'z') return After(Key::kA, last - 'a');
  if (stem.empty() && digit) return After(Key::k0, last - '0');
  if (stem == "keypad" && digit) return After(Key::kKeypad0, last - '0');

  const auto match = std::ranges::find(kNamesFromSpace, lower);
  if (match == kNamesFromSpace.end()) return {};
  return After(Key::kSpace, int(match - kNamesFromSpace.begin()));
}

}  // namespace lanista
