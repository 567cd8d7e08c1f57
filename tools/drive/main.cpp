/*
 * Plays the game from the command line. The options are read into an Invocation, then lines from a
 * script or from standard input go one by one to a Driver, and each answer is printed as a line of
 * JSON. The exit code is 0 for a finished run, 1 when a script's command failed, and 2 when an
 * exception reached main.
 */
#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <span>

#include "drive/command.h"

namespace lanista {
namespace {

constexpr std::string_view kUsage =
    "usage: lanista-drive [--seed N] [--save FILE] [--size 800x500] [--touch] [SCRIPT]";
constexpr int kLargestSide = 8192;

struct Invocation {
  Engine::Options options;
  std::string script;
  bool help = false;
};

// Tells of failure by its result and does not throw. The whole text must be a number, so an empty
// text fails.
template <class T>
bool Parse(std::string_view text, T& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// "800x500" splits at the first x. "800x500x2" fails because the second number leaves "x2" over.
// Both sides must be from 1 to 8192. The size may be half written on failure, and the caller then
// throws.
bool ParseSize(std::string_view text, Resolution& size) {
  const size_t x = text.find('x');
  return x != text.npos && Parse(text.substr(0, x), size.width) && Parse(text.substr(x + 1), size.height) &&
         std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kLargestSide;
}

Invocation ReadInvocation(std::span<char*> words) {
  Invocation invocation;
  Engine::Options& options = invocation.options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string word = words[i];
    // Moves the loop's own index on, so the value is not read again as an option. After the last
    // word it gives an empty text, which the options that need a value refuse.
    const auto value = [&] { return ++i < words.size() ? words[i] : ""; };
    bool understood = true;
    if (word == "--seed") {
      understood = Parse(value(), options.seed);
    } else if (word == "--size") {
      understood = ParseSize(value(), options.screen);
    } else if (word == "--save") {
      options.saveFile = value();
      understood = !options.saveFile.empty();
    } else if (word == "--touch") {
      options.touch = true;
    } else if (word == "--help") {
      invocation.help = true;
    } else {
      // An unknown option or a second script is refused here.
      understood = !word.starts_with('-') && invocation.script.empty();
      invocation.script = word;
    }
    if (!understood) throw DriveError("cannot make sense of " + word + "\n" + std::string(kUsage));
  }
  return invocation;
}

void PrintHelp() {
  constexpr int kColumn = 36;
  std::cout << kUsage << "\n\nReads one command a line and answers each with a line of JSON.\n\n"
            << std::left;
  for (const Command& command : AllCommands()) {
    std::cout << std::setw(kColumn) << command.usage;
    // Each line break in a help text is followed by 36 blanks, so its next line starts under the
    // first. The width set above pads the usage alone.
    for (const char c : command.help) std::cout << c << std::string(c == '\n' ? kColumn : 0, ' ');
    std::cout << '\n';
  }
  std::cout
      << "\nA THING is a tag or a name: slave#3 is the third, traderPanel/TakeMoney one inside another.\n";
}

// Standard input goes on after a failure; a script stops at the first.
int Play(const Invocation& invocation) {
  const bool scripted = !invocation.script.empty();
  std::ifstream file(invocation.script);
  // Tested before the driver is made, so an unreadable script fails without starting the game.
  // With standard input the file was never opened, and its state means nothing here.
  if (scripted && !file) throw DriveError("cannot read " + invocation.script);

  Driver driver(invocation.options);
  std::istream& lines = scripted ? file : std::cin;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (Driver::IsRemark(line)) continue;
    Json answer = driver.Answer(line);
    const bool stops = scripted && answer["ok"] == false;
    // Counts blank lines and remarks too, so it matches the script as an editor shows it.
    if (stops) answer["line"] = number;
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    std::cout << ToLine(answer) << std::endl;
    if (!stops) continue;
    std::cerr << invocation.script << ": line " << number << ": " << line << ": "
              << answer["error"].get<std::string>() << '\n';
    return 1;
  }
  // Reading stops in the same way at the end of the file and at a read error; this tells them
  // apart.
  if (file.bad()) throw DriveError("cannot read " + invocation.script);
  return 0;
}

}  // namespace
}  // namespace lanista

int main(int argc, char** argv) {
  try {
    // Leaves out the program's own name.
    const lanista::Invocation invocation = lanista::ReadInvocation({argv + 1, argv + argc});
    if (!invocation.help) return lanista::Play(invocation);
    lanista::PrintHelp();
    return 0;
  } catch (const std::exception& error) {
    // Errors that Driver::Answer does not catch, such as logic errors, end up here as well and
    // stop the run even on standard input.
    std::cerr << "lanista-drive: " << error.what() << '\n';
    return 2;
  }
}
