#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lanista {

// Something the player reads, known by its English wording: "Quest Completed"_t.
// Its eight translations stand in assets/text/, and a test fails when one is missing.
struct Text {
  std::string_view english;

  bool operator==(const Text&) const = default;
};

constexpr Text operator""_t(const char* english, size_t length) { return {{english, length}}; }

// In the chosen language.
std::string_view Tr(Text text);
// With {0}, {1} and so on filled in: Tr("Day {0}"_t, {Plain(day)}).
std::string Tr(Text text, std::initializer_list<std::string_view> values);
// A number with its decimal mark as the language writes it: "0.5" or "0,5". Only for the eye: what is
// stored keeps the point.
std::string Decimal(std::string_view number);
// A number already written, as a weight or a volume in the language's letters: "12 kg", "12 кг".
std::string Kilograms(std::string_view number);
std::string Litres(std::string_view number);
// "1 day", "4 days".
std::string Days(int count);
// A share as the language writes it: "50%", "50 %" or "%50".
inline std::string Percent(std::string_view number) { return Tr("{0}%"_t, {Decimal(number)}); }

}  // namespace lanista
