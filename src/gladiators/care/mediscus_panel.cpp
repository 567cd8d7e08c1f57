/*
 * Lists the school's gladiators and heals the chosen one. Fill hands the active men to the rows
 * and clears the choice, SelectMediscus sets it, and HealButton acts on it and turns healable off.
 * OnFrame then keeps the heal button disabled until ResetHealButtonDay turns healable on again.
 */
#include "gladiators/care/mediscus_panel.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/audio_manager.h"
#include "foundation/text/text.h"
#include "foundation/upgrades.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"

namespace lanista {
namespace {

// A node number of kUpgradeTree, the one that node 2 opens.
constexpr int kFullHealUpgrade = 9;

}  // namespace

// Needs myGladiator to be set first, as Fill does.
void MediscusGladiator::SetGladiator() {
  gladiatorNameTxT->SetText(myGladiator->gladiatorName);
  Owner().Show();
}

void MediscusGladiator::OnFrame() {
  const GladiatorStats& stats = *myGladiator->gladiatorStats;
  healthBar->SetMax(stats.maxHealth);
  healthBar->SetValue(stats.currentHealth);
}

void MediscusPanel::SelectMediscus(int row) {
  selectedGladiator = gladiator[size_t(row - 1)].myGladiator;
  MarkChosen(&allButtons[size_t(row - 1)]);
}

void MediscusPanel::HealButton() {
  if (!selectedGladiator) return;
  GladiatorStats& stats = *selectedGladiator->gladiatorStats;
  if (HasUpgrade(Store(), kFullHealUpgrade)) {
    stats.currentHealth = stats.maxHealth;
  } else {
    // Without the upgrade he gains from 20 to 39 points, both ends included.
    stats.currentHealth += float(Random().IntInclusive(20, 39));
  }
  healable = false;
  PlaySfx(Clips().syringe, 0.7F);
}

void MediscusPanel::OnEnabled() { Fill(); }

void MediscusPanel::OnFrame() {
  // An auction can end while the panel is open, and the day's heal must not go to a man who is gone.
  if (selectedGladiator && !selectedGladiator->IsLive()) Fill();
  healthButton->SetInteractable(healable && selectedGladiator);
  healthTxt->SetText(selectedGladiator ? PercentFirst(Whole(selectedGladiator->gladiatorStats->currentHealth))
                                       : "");
}

void MediscusPanel::Fill() {
  selectedGladiator = nullptr;
  const std::vector<Gladiator*> school = GladiatorManager::Instance->Active();
  for (size_t i = 0; i < gladiator.size(); ++i) {
    MediscusGladiator& row = gladiator[i];
    // With three men in school the first three rows are filled, and the rest get null and are
    // hidden.
    row.myGladiator = i < school.size() ? school[i] : nullptr;
    row.myGladiator ? row.SetGladiator() : row.Owner().Hide();
  }
  noGladiatorPanel->SetActive(school.empty());
  // No button equals null, so all become pressable and none is marked.
  MarkChosen(nullptr);
}

void MediscusPanel::MarkChosen(const Button* btn) {
  for (Button* button : allButtons) {
    button->SetInteractable(button != btn);
    button->SetChosen(button == btn);
  }
}

}  // namespace lanista
