#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace lanista {

// The words of a command, read from the left. Double quotes keep a word with spaces together.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  // These throw when the word is missing or is not what was asked for.
  std::string_view Word();
  float Number();
  int Integer();
  // All that is left, which may be nothing.
  std::string_view Rest();
  // Checks the number of words left against a usage such as "slide WIDGET VALUE" or "type TEXT...".
  void ExpectUsage(std::string_view usage) const;

 private:
  std::string_view rest_;
};

struct Command {
  // Its first word is the command's name.
  std::string_view usage;
  std::string_view help;
  // Throws to fail, and adds its fields to the answer.
  void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

// Each of these tables has a file. A new one is declared here and added to AllCommands.
std::vector<Command> InputCommands();
std::vector<Command> WidgetCommands();
std::vector<Command> StateCommands();
std::vector<Command> CheckCommands();
std::vector<Command> TravelCommands();

const std::vector<Command>& AllCommands();
const Command& CommandNamed(std::string_view name);

// The shortest decimal that reads back as the same float: 0.3, not 0.30000001192092896.
Json ToJson(float value);
Json ToJson(const StoredValue* value);
// On one line. Broken UTF-8 is replaced.
std::string ToLine(const Json& json);

}  // namespace lanista
