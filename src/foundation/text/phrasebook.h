#pragma once

#include <array>
#include <map>
#include <string>

#include "foundation/text/language.h"
#include "foundation/text/text.h"

namespace lanista {

// Every text of the game in its nine languages.
class Phrasebook {
 public:
  // All but English, in the order of Language.
  using Translations = std::array<std::string, kLanguageNames.size() - 1>;

  // Reads every TOML file of a folder. Throws, naming file and line, at an entry that lacks a language.
  explicit Phrasebook(const std::string& folder);
  // The game's own, from assets/text.
  static const Phrasebook& OfGame();

  // A text that the book lacks stays English.
  std::string_view Translate(Text text, Language language) const;
  const std::map<std::string, Translations, std::less<>>& Entries() const { return entries_; }

 private:
  std::map<std::string, Translations, std::less<>> entries_;
};

}  // namespace lanista
