/*
 * Counts down a timer and gives one gladiator the boost whose key is pressed. The slider itself
 * holds the remaining time: OnEnabled fills it, and OnFrame drains it and hides the panel once it
 * is empty. Give also hides the panel, then applies the boost to the first fighter chosen in the
 * tournament panel.
 */
#include "arena/calendar/boost_panel.h"

#include "arena/calendar/fight_panel.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/ui/slider.h"
#include "gladiators/gladiator_stats.h"

namespace lanista {
namespace {

// The fallen stay down: with health they would leave the arena as winners.
void Heal(GladiatorStats& stats) {
  if (stats.currentHealth <= 0) return;
  // Adds a quarter of full health, up to the maximum: 170 of 200 becomes 200, not 220.
  stats.currentHealth = std::min(stats.currentHealth + stats.maxHealth * 0.25F, stats.maxHealth);
}

}  // namespace

void BoostPanel::OnEnabled() { timerSlider->SetValue(kTimerFull); }

void BoostPanel::OnFrame() {
  if (timerSlider->Value() > 0) {
    timerSlider->SetValue(timerSlider->Value() - DeltaTime());
  } else {
    Owner().Hide();
  }
  // The index of the letter becomes the Boost, so kLetters and the enum must keep the same order.
  for (int boost = 0; kLetters[boost] != '\0'; ++boost) {
    if (Input().KeyDown(LetterKey(kLetters[boost]))) Give(Boost(boost));
  }
}

void BoostPanel::Give(Boost boost) {
  Owner().Hide();
  // Needs a choice that isn't empty, which StartFight has made sure of before a tournament begins.
  GladiatorStats& stats = *tournamentPanel->selectGladiator.front()->myStats;
  const auto points = [this] { return Random().IntInclusive(15, 24); };
  switch (boost) {
    case Boost::kStun:
      return stats.StunBoost(points());
    case Boost::kDamage:
      return stats.DamageBoost();
    case Boost::kHeal:
      return Heal(stats);
    case Boost::kCritical:
      return stats.CritBoost(points());
    case Boost::kLifeSteal:
      return stats.LifeStealBoost(points());
  }
}

}  // namespace lanista
