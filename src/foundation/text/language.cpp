/*
 * Turns the stored language name into a Language through its position in the table.
 */
#include "foundation/text/language.h"

#include <algorithm>

#include "foundation/keys.h"

namespace lanista {

std::optional<Language> StoredLanguage(const SettingsStore& store) {
  const auto* name = std::find(kLanguageNames.begin(), kLanguageNames.end(), store.Get(keys::kLanguage));
  if (name == kLanguageNames.end()) return std::nullopt;
  // "spanish" stands at 2, which is kSpanish.
  return Language(name - kLanguageNames.begin());
}

}  // namespace lanista
