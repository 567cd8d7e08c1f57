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

// The forms below read alike in every language, with the point for decimals, as the game has always
// written them on its gauges and cards.
// "%57": the sign before the number.
inline std::string PercentFirst(std::string_view number) { return "%" + std::string(number); }
// "57%".
inline std::string PercentAfter(std::string_view number) { return std::string(number) + "%"; }
// "12kg", "3L".
inline std::string KgAfter(std::string_view number) { return std::string(number) + "kg"; }
inline std::string LitresAfter(std::string_view number) { return std::string(number) + "L"; }
// A ship's hold: "12/30KG".
inline std::string Load(std::string_view aboard, std::string_view capacity) {
  return std::string(aboard) + "/" + std::string(capacity) + "KG";
}
// "3 hours", and "1 hours" too.
inline std::string Hours(std::string_view number) { return std::string(number) + " hours"; }
// "lvl:2".
inline std::string Lvl(std::string_view number) { return "lvl:" + std::string(number); }
// A name on a row that can be chosen: "-Crixus-".
inline std::string Dashed(std::string_view name) { return "-" + std::string(name) + "-"; }
// A screen's size: "1920 X 1080".
inline std::string ScreenSize(std::string_view width, std::string_view height) {
  return std::string(width) + " X " + std::string(height);
}
// The number and the language's word for a day, the same whatever the number: "2 day", "2 Tag".
std::string DayCount(std::string_view number);

}  // namespace lanista
