/*
 * Offers the fighter types and records the one chosen. GladiatorTypePanelON sets the buttons, the
 * question's visibility and the type label from the current state, and Choose calls it again after
 * storing the answer, which hides the question.
 */
#include "gladiators/panel/gladiator_type_choice.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/upgrades.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/gladiator_panel.h"

namespace lanista {
namespace {

constexpr int kRetiariusUpgrade = 4;
constexpr int kDimachaerusUpgrade = 5;
// In the order of GladiatorType, and the same in every language.
constexpr std::array kTypeLabels{"-Slave-",    "-Dimachaerus-", "-Retiarius-",
                                 "-Murmillo-", "-Hoplomachus-", "-Gallus-"};

}  // namespace

void GladiatorTypeChoice::GladiatorTypePanelON() {
  murmilloBtn->SetInteractable(boolMurmillo);
  hoplomachusBtn->SetInteractable(boolHoplomachus);
  gallusBtn->SetInteractable(boolGallus);
  // These two can also be opened by an upgrade; the three above depend on their flags alone.
  retiariusBtn->SetInteractable(boolRetiarius || HasUpgrade(Store(), kRetiariusUpgrade));
  dimachaerusBtn->SetInteractable(boolDimachaerus || HasUpgrade(Store(), kDimachaerusUpgrade));

  const Gladiator* man = OpenGladiator();
  // Gladiator::OnFrame sets timeToSelectedGladiatorType from level 3 on. With no gladiator open
  // the question is hidden.
  gladiatorTypePanel->SetActive(man && man->timeToSelectedGladiatorType && !man->gladiatorTypeSetted);
  // A type without a label in the array makes at() throw.
  if (man) availablegladiatorType->SetText(kTypeLabels.at(size_t(man->gladiatorEnum)));
}

void GladiatorTypeChoice::MurmilloButton() { Choose(GladiatorType::Murmillo); }
void GladiatorTypeChoice::DimacharusButton() { Choose(GladiatorType::Dimachaerus); }
void GladiatorTypeChoice::RetiraiusButton() { Choose(GladiatorType::Retiarius); }
void GladiatorTypeChoice::HoplomachusButton() { Choose(GladiatorType::Hoplomachus); }
void GladiatorTypeChoice::GallusButton() { Choose(GladiatorType::Gallus); }

void GladiatorTypeChoice::Choose(GladiatorType type) {
  Gladiator* man = OpenGladiator();
  if (!man) return;
  man->gladiatorTypeSetted = true;
  man->gladiatorEnum = type;
  GladiatorTypePanelON();
}

}  // namespace lanista
