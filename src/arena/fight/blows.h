#pragma once

namespace lanista {

class GladiatorStats;
class Rng;

enum class WeaponType { kNone, kDagger, kSword, kAxe, kSpear };

// What a blow that lands does.
struct Blow {
  // Zero or less when the armour held.
  float damage = 0;
  bool stuns = false;
  bool critical = false;
  bool poisons = false;
  bool stealsLife = false;
};

// Three times in eleven, whoever he is.
bool RollEvasion(Rng& random);
Blow RollBlow(const GladiatorStats& attacker, WeaponType weapon, int hitTimer, const GladiatorStats& target,
              Rng& random);

}  // namespace lanista
