#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundation/text/text.h"
#include "gladiators/main_stat.h"

namespace lanista {

class Equipment;

// The record of one fighter. Each frame it brings its values back within their bounds.
// A school gladiator's maximum health and fight values follow from his gear and main stats; a generated
// fighter has no `equipment`, and keeps what the arena wrote.
class GladiatorStats : public Component {
 public:
  static constexpr float kMainStatCap = 20;

  float Main(MainStat stat) const;
  // These three keep to the cap and recompute the fight values.
  void Raise(MainStat stat);
  // A potion's rise. TakeBackLoan takes no more than the cap let it give.
  void Lend(MainStat stat, float amount);
  void TakeBackLoan();
  float MainWithoutLoan(MainStat stat) const;

  // Recomputes the fight values. Call it after writing a main stat directly.
  void SetGladiatorAllBuff();

  // For the length of one fight.
  void StunBoost(int boostCount);
  void CritBoost(int boostCount);
  void LifeStealBoost(int boostCount);
  void DamageBoost();
  void DeleteAllBoost();

  // The mood words.
  Text happinessValue() const;
  Text courageValue() const;

  void OnFrame() override;

  int gladiatorLevel = 0;
  float gladiatorExp = 0;
  float mainDefense = 0;
  float mainAgility = 0;
  float mainStrength = 0;
  float mainVitality = 0;
  float maxHealth = 100;
  float currentHealth = 0;
  float maxStamina = 100;
  float currentStamina = 0;
  float happiness = 0;
  float courage = 0;

  // The fight values. The last four are chances in percent.
  float healthBonus = 0;
  float defense = 0;
  float swordDefense = 0;
  float daggerDefense = 0;
  float spearDefense = 0;
  float heavyDefense = 0;
  float damage = 0;
  float weaponDefense = 0;
  float critical = 0;
  float poisoning = 0;
  float stun = 0;
  float lifeSteal = 0;

  const Equipment* equipment = nullptr;

 private:
  void DeriveMaxima();

  std::optional<int> oldStun_;
  std::optional<int> oldCrit_;
  std::optional<int> oldDamage_;
  std::optional<int> oldLifeSteal_;
  MainStat lentStat_ = MainStat::kAgility;
  float lent_ = 0;
};

}  // namespace lanista
