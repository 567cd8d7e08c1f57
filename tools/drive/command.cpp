/*
 * Splits command lines into words, finds the command that a line names, and turns values into
 * JSON. Arguments holds a view into the caller's text and shortens it as words are taken, so that
 * text must outlive it. Copies are cheap and move independently, which is how words are counted
 * without being used up.
 */
#include "drive/command.h"

#include <charconv>
#include <cmath>

namespace lanista {
namespace {

// The carriage return counts as a blank, so lines that end in CR LF read the same. A text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// The number must fill the whole word: "12x" is refused. The finite test is for "inf" and "nan",
// which from_chars accepts as floats.
template <class T>
T Parse(std::string_view word, const char* kind) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    throw DriveError("`" + std::string(word) + "` is not " + kind);
  return value;
}

int CountWords(Arguments arguments) {
  int count = 0;
  for (; !Arguments(arguments).Rest().empty(); arguments.Word()) ++count;
  return count;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string_view Arguments::Word() {
  if (rest_.empty()) throw DriveError("a word is missing");
  const size_t quote = rest_[0] == '"' ? 1 : 0;
  // For `"a b" c` the closing quote is at 4, so the word is `a b` and `c` is left. Without a
  // closing quote the word runs to the end.
  const size_t end = std::min(rest_.find_first_of(quote ? "\"" : " \t", quote), rest_.size());
  const std::string_view word = rest_.substr(quote, end - quote);
  // Steps over the closing quote or the blank; the bound keeps substr from throwing at the end of
  // the line.
  rest_ = Trimmed(rest_.substr(std::min(end + 1, rest_.size())));
  return word;
}

float Arguments::Number() { return Parse<float>(Word(), "a number"); }

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

std::string_view Arguments::Rest() {
  const std::string_view rest = std::exchange(rest_, {});
  // The quotes come off only when they enclose everything: `"a b"` loses them, `"a" "b"` keeps
  // them.
  const bool quoted = rest.size() >= 2 && rest[0] == '"' && rest.find('"', 1) == rest.size() - 1;
  return quoted ? rest.substr(1, rest.size() - 2) : rest;
}

void Arguments::ExpectUsage(std::string_view usage) const {
  // The usage's first word is the command's name, hence one less. With "..." the last word may be
  // repeated or left out: "set KEY int|float|string VALUE..." wants 3 and accepts 2.
  const int wanted = CountWords(Arguments(usage)) - 1;
  const int given = CountWords(*this);
  if (usage.ends_with("...") ? given < wanted - 1 : given != wanted)
    throw DriveError("usage: " + std::string(usage));
}

const std::vector<Command>& AllCommands() {
  // Built on the first call and unchanged afterwards, so references from CommandNamed stay good.
  static const std::vector<Command> commands = [] {
    std::vector<Command> all;
    for (const auto& table :
         {InputCommands(), TravelCommands(), WidgetCommands(), StateCommands(), CheckCommands()})
      all.insert(all.end(), table.begin(), table.end());
    return all;
  }();
  return commands;
}

const Command& CommandNamed(std::string_view name) {
  for (const Command& command : AllCommands()) {
    if (Arguments(command.usage).Word() == name) return command;
  }
  throw DriveError("there is no command `" + std::string(name) + "`");
}

Json ToJson(float value) {
  char digits[32];
  double shortest = value;
  // Writes the float's own shortest digits and reads them back as a double, which then prints as
  // those digits.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
  return shortest;
}

Json ToJson(const StoredValue* value) {
  if (!value) return nullptr;
  if (const float* number = std::get_if<float>(value)) return ToJson(*number);
  return std::visit([](const auto& other) { return Json(other); }, *value);
}

std::string ToLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace lanista
