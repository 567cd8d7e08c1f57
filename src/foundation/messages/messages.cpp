/*
 * Translates each text and hands it to the manager of its pop-up, or drops it when the translator
 * has no chosen language.
 */
#include "foundation/messages/messages.h"

#include "foundation/messages/message_managers.h"
#include "foundation/text/translator.h"

namespace lanista {

void Warn(Text text, Lasting seconds) {
  const std::optional<Language> language = Translator::Instance->Chosen();
  if (!language) return;
  // Given {.english = 1.5F}, English shows for 1.5 seconds and the other languages for the default
  // 3.
  WarningTooltipManager::Instance->WarningToolOn(
      Tr(text), language == Language::kEnglish ? seconds.english : seconds.others);
}

void ShowTip(Text text, float delay) {
  if (Translator::Instance->Chosen()) ShortTipManager::Instance->Tip(Tr(text), delay);
}

void ShowPrompt(Text text) {
  if (Translator::Instance->Chosen()) TooltipManager::Instance->ShowToolTip(Tr(text));
}

void ClosePrompt() { TooltipManager::Instance->CloseToolTip(); }

}  // namespace lanista
