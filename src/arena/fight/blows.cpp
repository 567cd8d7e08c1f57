/*
 * Works out one blow from both fighters' stats. Random shares of the target's defences come off
 * the attacker's damage, then a critical multiplies what is left and hitTimer adds to it. The
 * result is only returned; neither fighter is changed here.
 */
#include "arena/fight/blows.h"

#include "engine/core/random.h"
#include "gladiators/gladiator_stats.h"

namespace lanista {
namespace {

float DefenseAgainst(WeaponType weapon, const GladiatorStats& target) {
  switch (weapon) {
    case WeaponType::kDagger:
      return target.daggerDefense;
    case WeaponType::kSword:
      return target.swordDefense;
    case WeaponType::kAxe:
      return target.heavyDefense;
    case WeaponType::kSpear:
      return target.spearDefense;
    case WeaponType::kNone:
      break;
  }
  return 0;
}

// The roll has 101 outcomes: 25 percent succeeds on 0 to 24, and 0 never does. The first test
// makes 100 certain even when the roll is 100.
bool Procs(float percent, Rng& random) {
  const int roll = random.IntInclusive(0, 100);
  return percent >= 100 || percent > float(roll);
}

}  // namespace

bool RollEvasion(Rng& random) { return random.IntInclusive(0, 10) >= 8; }

Blow RollBlow(const GladiatorStats& attacker, WeaponType weapon, int hitTimer, const GladiatorStats& target,
              Rng& random) {
  float base = attacker.damage > 0 ? attacker.damage * random.Range(0.5F, 0.8F) : 0;
  base -= target.defense * random.Range(0.2F, 0.3F);
  base -= target.weaponDefense * random.Range(0.2F, 0.3F);
  if (const float typed = DefenseAgainst(weapon, target); typed > 0) base -= typed * random.Range(0.3F, 0.5F);

  Blow blow{.stuns = Procs(attacker.stun, random),
            .critical = Procs(attacker.critical, random),
            .poisons = Procs(attacker.poisoning, random),
            .stealsLife = Procs(attacker.lifeSteal, random)};
  if (blow.critical) base *= random.Range(1.2F, 2.2F);
  // The hitTimer part is added after the critical, so it is not multiplied: base 20 with hitTimer
  // 3 gives 20 + 5 + 1.5 = 26.5.
  blow.damage = base + (base * 0.25F + float(hitTimer) * 0.5F);
  return blow;
}

}  // namespace lanista
