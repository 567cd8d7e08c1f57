/*
 * Late in each frame it copies the state of the fighters in the manager's slots into the bars,
 * slot by slot. Nothing is remembered between frames, so a slot that fills or empties shows at
 * once.
 */
#include "arena/stage/arena_hud.h"

#include <algorithm>

#include "arena/fight/enemy_gladiator.h"
#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gladiators/gladiator.h"

namespace lanista {
namespace {

// Indexed by slot, so a team may not have more slots than there are numerals here.
constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV"};

void Draw(const ArenaHud::Bars& bars, const GladiatorvsManager::Slots& slots) {
  for (size_t i = 0; i < bars.size(); ++i) {
    const ArenaHud::Bar& bar = bars[i];
    const EnemyGladiator* body = slots[i];
    bar.row->Owner().SetActive(body != nullptr);
    if (!body) continue;
    const GladiatorStats& stats = *body->gladiatorStats;
    bar.slider->SetMax(stats.maxHealth);
    bar.slider->SetValue(stats.currentHealth);
    // Rounded up, so that 0.3 health left reads as 1 and not as 0; health below zero reads as 0.
    bar.health->SetText(Whole(std::ceil(std::max(stats.currentHealth, 0.0F))));
    const std::string_view arenaName = body->fighterName.empty() ? kNumerals[i] : body->fighterName;
    bar.name->SetText(body->isGladiator ? body->Owner().Get<Gladiator>()->gladiatorName : arenaName);
    bar.row->SetOpacity(body->dead ? 0.45F : 1);
  }
}

}  // namespace

void ArenaHud::OnLateFrame() {
  Draw(leftGladiatorObj, GladiatorvsManager::Instance->enemySlots);
  Draw(rightGladiatorObj, GladiatorvsManager::Instance->mySlots);
}

}  // namespace lanista
