#pragma once

#include <string>

#include "engine/core/object.h"

namespace lanista {

class Button;
class Gladiator;
class InputField;
class Label;

// The question for a new name. It sits on the object that is shown and hidden.
class GladiatorNameChanger : public Manager<GladiatorNameChanger> {
 public:
  void ApproveButton();
  void CancelButon();
  void ChangeGladiatorName(const std::string& name, Gladiator& gladiator);

  void OnFrame() override;

  Wire<InputField> nameInput{this, "nameInput"};
  Wire<Button> approvedButton{this, "approvedButton"};
  Wire<Label> gladiatorPanelnameTxt{this, "gladiatorPanelnameTxt"};
};

}  // namespace lanista
