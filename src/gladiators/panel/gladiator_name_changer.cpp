/*
 * Renames the open gladiator to the text typed in. Approving and cancelling both end in
 * CancelButon, which empties the field and hides the question.
 */
#include "gladiators/panel/gladiator_name_changer.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/gladiator_panel.h"

namespace lanista {

void GladiatorNameChanger::ApproveButton() {
  Gladiator* man = OpenGladiator();
  if (!man || nameInput->Text().empty()) return;
  ChangeGladiatorName(nameInput->Text(), *man);
  // Comes last, because it clears the text the new name is read from.
  CancelButon();
}

void GladiatorNameChanger::CancelButon() {
  nameInput->SetText("");
  Owner().Hide();
}

void GladiatorNameChanger::ChangeGladiatorName(const std::string& name, Gladiator& gladiator) {
  gladiator.Rename(name);
  gladiatorPanelnameTxt->SetText(name);
}

void GladiatorNameChanger::OnFrame() { approvedButton->SetInteractable(!nameInput->Text().empty()); }

}  // namespace lanista
