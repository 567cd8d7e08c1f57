/*
 * Loads all translations into one map keyed by the English wording, checks them while reading, and
 * answers lookups from it.
 */
#include "foundation/text/phrasebook.h"

#include "engine/core/paths.h"
#include "engine/data/data_file.h"

namespace lanista {
namespace {

Phrasebook::Translations ReadTranslations(const DataNode& entry) {
  Phrasebook::Translations translations;
  if (entry.Items().size() != translations.size()) entry.Fail("expected eight translations");
  for (size_t i = 0; i < translations.size(); ++i) {
    translations[i] = entry.Items()[i].AsString();
    // Names start at English and translations at German, hence the offset: i = 0 reports "german".
    if (translations[i].empty()) entry.Fail("the " + std::string(kLanguageNames[i + 1]) + " text is empty");
  }
  return translations;
}

}  // namespace

Phrasebook::Phrasebook(const std::string& folder) {
  for (const std::string& path : ListFiles(folder, ".toml")) {
    const DataNode file = DataNode::Load(path);
    // emplace keeps the first entry of a key; a later duplicate is still checked but not stored.
    for (const DataNode& entry : file.Items()) entries_.emplace(entry.Key(), ReadTranslations(entry));
  }
}

const Phrasebook& Phrasebook::OfGame() {
  // Built at the first call and kept until the program ends, so references to it stay valid.
  static const Phrasebook kBook(AssetPath("text"));
  return kBook;
}

std::string_view Phrasebook::Translate(Text text, Language language) const {
  if (language == Language::kEnglish) return text.english;
  const auto entry = entries_.find(text.english);
  // English has no column: kGerman is 1 and reads column 0.
  return entry == entries_.end() ? text.english : entry->second[size_t(language) - 1];
}

}  // namespace lanista
