/*
 * The free functions look up a pattern through the Translator instance, which must exist before
 * any of them is called, and fill in its blanks. TxtTranslator uses the same path to keep a label
 * current.
 */
#include "foundation/text/translator.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace lanista {

std::string_view Tr(Text text) { return Translator::Instance->Translate(text); }

std::string Tr(Text text, std::initializer_list<std::string_view> values) {
  const std::string_view pattern = Tr(text);
  std::string filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A blank is exactly three characters, so only {0} to {9} can be filled.
    const bool isBlank = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // Anything else gets an index past the end and is copied as it stands. The subtraction wraps
    // for characters below '0', which fail the same test.
    const size_t index = isBlank ? size_t(pattern[i + 1] - '0') : values.size();
    if (index < values.size()) {
      filled += values.begin()[index];
      // With the loop's own step this passes all three characters.
      i += 2;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

std::string Decimal(std::string_view number) {
  const size_t point = number.find('.');
  if (point == std::string_view::npos) return std::string(number);
  // "0.5" is split into "0" and "5", and the translated pattern supplies the mark between them.
  return Tr("{0}.{1}"_t, {number.substr(0, point), number.substr(point + 1)});
}

std::string Kilograms(std::string_view number) { return Tr("{0} kg"_t, {Decimal(number)}); }

std::string Litres(std::string_view number) { return Tr("{0} L"_t, {Decimal(number)}); }

std::string Days(int count) { return Tr(count == 1 ? "{0} day"_t : "{0} days"_t, {std::to_string(count)}); }

std::string DayCount(std::string_view number) { return std::string(number) + std::string(Tr(" day"_t)); }

void TxtTranslator::OnFrame() {
  const Language language = Translator::Instance->Chosen().value_or(Language::kEnglish);
  // language_ starts empty, so the first call sets the label even in English.
  if (language_ == language) return;
  language_ = language;
  Owner().Get<Label>()->SetText(Tr({english_}));
}

}  // namespace lanista
