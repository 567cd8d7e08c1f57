/*
 * Lets the player pick a stat and hours, start or end the open gladiator's training, or send him
 * to rest. TrainButton runs through its conditions, and the first that fails gives a warning and
 * starts nothing. TrainingPanelOn redraws the numbers and swaps the start and finish buttons, and
 * OnFrame calls it when a shown stat is out of date.
 */
#include "gladiators/panel/training_panel.h"

#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/messages/messages.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/gladiator_panel.h"
#include "gladiators/training/training_registry.h"

namespace lanista {
namespace {

// Exactly 5 is still enough, as the test is for less.
constexpr float kLeastStaminaToTrain = 5;
constexpr float kRestedStamina = 70;
constexpr Lasting kBriefly{1.5F, 1.5F};

}  // namespace

void TrainingPanel::TrainingPanelOn() {
  const Gladiator* man = OpenGladiator();
  if (!man) return;
  for (const MainStat stat : kMainStats)
    statTxt[size_t(stat)].SetText(Plain(man->gladiatorStats->Main(stat)));
  trainButton->SetActive(!man->IsTraining());
  finishTrainButton->SetActive(man->IsTraining());
}

void TrainingPanel::SelectTraining(MainStat stat) {
  selectedtrainingValue = stat;
  for (const MainStat each : kMainStats) {
    statButton[size_t(each)].SetInteractable(each != stat);
    statUp[size_t(each)].SetActive(each == stat);
  }
}

void TrainingPanel::TrainButton() {
  Gladiator* man = OpenGladiator();
  if (!man) return;
  if (!selectedtrainingValue) return Warn("You must select Training Type"_t, kBriefly);
  if (man->gladiatorStats->currentStamina < kLeastStaminaToTrain)
    return Warn("Gladiator needs to rest very tired!"_t, kBriefly);
  if (man->myEnum == GladiatorEnum::Rest) return Warn("Sleeping! You must wake the gladiator."_t, {2, 1.5F});
  // The dereference relies on the check for a selection above.
  const TrainingRegistry& registry = TrainingRegistryOf(*selectedtrainingValue);
  // Asked before the free slot, so that owning no equipment and having it all in use get different
  // warnings.
  if (!registry.HasATrainingEquipment()) return Warn("You have no training equipment!"_t, kBriefly);
  TrainingObject* piece = registry.GetEmptyTrainingSlot();
  if (!piece) return Warn("All training areas are full!"_t, kBriefly);

  man->StartTrain(*piece, SelectedHour());
  TrainingPanelOn();
}

void TrainingPanel::EndTrainButton() {
  if (Gladiator* man = OpenGladiator()) man->StopTrain();
  TrainingPanelOn();
}

void TrainingPanel::RestButton() {
  Gladiator* man = OpenGladiator();
  if (!man) return;
  if (man->gladiatorStats->currentStamina >= kRestedStamina)
    return Warn("Gladiator is not tired!"_t, kBriefly);
  if (finishTrainButton->IsShown()) EndTrainButton();
  // Only a request: StepIdle acts on it once he stands at his idle spot.
  man->rest = true;
}

void TrainingPanel::OnFrame() {
  const Gladiator* man = OpenGladiator();
  if (!man) return;
  if (!ShowsStatsOf(*man)) TrainingPanelOn();
  trainingHourtxt->SetText(Tr("{0} hour"_t, {Plain(SelectedHour())}));
  restButton->SetActive(!man->rest && man->myEnum != GladiatorEnum::Rest);
}

// Cuts the fraction off: 3.9 on the slider is 3 hours.
int TrainingPanel::SelectedHour() const { return Truncate(trainingTimeSlider->Value()); }

// The label texts serve as the record of what was last drawn. The format must match the one in
// TrainingPanelOn, or the panel would redraw on each frame.
bool TrainingPanel::ShowsStatsOf(const Gladiator& man) const {
  for (const MainStat stat : kMainStats) {
    if (statTxt[size_t(stat)].Text() != Plain(man.gladiatorStats->Main(stat))) return false;
  }
  return true;
}

}  // namespace lanista
