/*
 * Copies the open gladiator's stats into labels, bars and rings. GetGladiatorStats does it in one
 * pass, with ShowMeter for the bars that have a number beside them and kBonuses for the bonus
 * labels. It also writes to the stats: stamina above the maximum is cut.
 */
#include "gladiators/panel/gladiator_sheet.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/text/text.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/gladiator_panel.h"

namespace lanista {
namespace {

// Pairs a label with the stat it shows through member pointers, so one constant table serves any
// sheet and any gladiator.
struct Bonus {
  Wire<Label> GladiatorSheet::*label;
  float GladiatorStats::*value;
};

constexpr Bonus kBonuses[] = {
    {&GladiatorSheet::healthBonus, &GladiatorStats::healthBonus},
    {&GladiatorSheet::defenseBonus, &GladiatorStats::defense},
    {&GladiatorSheet::swordDefenseBonus, &GladiatorStats::swordDefense},
    {&GladiatorSheet::daggerDefenseBonus, &GladiatorStats::daggerDefense},
    {&GladiatorSheet::spearDefenseBonus, &GladiatorStats::spearDefense},
    {&GladiatorSheet::heavyDefense, &GladiatorStats::heavyDefense},
    {&GladiatorSheet::damageBonus, &GladiatorStats::damage},
    {&GladiatorSheet::criticBonus, &GladiatorStats::critical},
    {&GladiatorSheet::poisonBonus, &GladiatorStats::poisoning},
    {&GladiatorSheet::stunBonus, &GladiatorStats::stun},
    {&GladiatorSheet::lifeStealBonus, &GladiatorStats::lifeSteal},
};

void ShowMeter(Slider& bar, Label& label, float value, float max = 100) {
  // The maximum is set first, so that the value meets the range it belongs to. It does not reach
  // the label: 60 of 120 is written as 60, not 50.
  bar.SetMax(max);
  bar.SetValue(value);
  label.SetText(PercentFirst(Fixed(value, 1)));
}

}  // namespace

void GladiatorSheet::GetGladiatorStats() {
  const Gladiator* man = OpenGladiator();
  if (!man) return;
  GladiatorStats& stats = *man->gladiatorStats;
  // This changes his real stamina, not just what is shown: 104 of 100 becomes 100.
  stats.currentStamina = std::min(stats.currentStamina, stats.maxStamina);

  gladiatorLevelTxt->SetText(Plain(stats.gladiatorLevel));
  // Play keeps it from 0 up to the next level at 100; only a broken save holds more or less.
  ShowMeter(*expSlider, *gladiatorExpTxt, std::clamp(stats.gladiatorExp, 0.0F, 100.0F));
  ShowMeter(*healthSlider, *healthPercent, stats.currentHealth, stats.maxHealth);
  ShowMeter(*staminaSlider, *staminaPercent, stats.currentStamina, stats.maxStamina);
  ShowMeter(*happinessSlider, *happinessPercent, stats.happiness);
  courageSlider->SetValue(stats.courage);
  happniesValue->SetText(Tr(stats.happinessValue()));
  courageValue->SetText(Tr(stats.courageValue()));
  for (const Bonus& bonus : kBonuses) (this->*bonus.label)->SetText("+" + Plain(stats.*bonus.value));
  // A count of 50 gives a fill of 0.5.
  for (const MainStat stat : kMainStats) upperring[size_t(stat)].SetFillAmount(man->Count(stat) * 0.01F);
}

}  // namespace lanista
