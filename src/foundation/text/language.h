#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lanista {

class SettingsStore;

enum class Language {
  kEnglish,
  kGerman,
  kSpanish,
  kFrench,
  kPolish,
  kChinese,
  kRussian,
  kPortuguese,
  kTurkish
};

// As they are stored, in the order of Language.
constexpr std::array<std::string_view, 9> kLanguageNames{
    "english", "german", "spanish", "french", "polish", "chinese", "russian", "portuguese", "turkish"};

// None when the stored name is not one of the nine.
std::optional<Language> StoredLanguage(const SettingsStore& store);

}  // namespace lanista
