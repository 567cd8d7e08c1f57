#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "foundation/text/language.h"
#include "foundation/text/phrasebook.h"

namespace lanista {

// Stands behind Tr. Every scene adds one first.
class Translator : public Manager<Translator> {
 public:
  std::optional<Language> Chosen() const { return StoredLanguage(Store()); }
  std::string_view Translate(Text text) const {
    return book_.Translate(text, Chosen().value_or(Language::kEnglish));
  }

 private:
  const Phrasebook& book_ = Phrasebook::OfGame();
};

// Keeps the label on its object in the chosen language.
class TxtTranslator : public Component {
 public:
  explicit TxtTranslator(std::string_view english) : english_(english) {}

  const std::string& English() const { return english_; }

  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;

 private:
  std::string english_;
  std::optional<Language> language_;
};

}  // namespace lanista
