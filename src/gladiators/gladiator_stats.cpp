/*
 * Turns main stats and worn gear into fight values, and holds a fighter's record within its
 * bounds. SetGladiatorAllBuff zeroes the values that gear feeds, sums the gear again and adds the
 * capped main stats; Raise, Lend and TakeBackLoan end in it, so the fight values follow them.
 * Fight boosts are written on top of those sums, and a recompute before DeleteAllBoost overwrites
 * them.
 */
#include "gladiators/gladiator_stats.h"

#include <algorithm>
#include <utility>

#include "engine/core/math.h"
#include "gladiators/equipment.h"

namespace lanista {
namespace {

using Stats = GladiatorStats;

// In the order of MainStat.
constexpr float Stats::*kMainFields[] = {&Stats::mainAgility, &Stats::mainDefense, &Stats::mainStrength,
                                         &Stats::mainVitality};

// One item field and the stat it adds to. A row in a table below is enough to have a value both
// zeroed and summed.
struct Contribution {
  float Stats::*to;
  float Item::*from;
};

constexpr Contribution kOfArmour[] = {
    {&Stats::healthBonus, &Item::health},        {&Stats::defense, &Item::defense},
    {&Stats::swordDefense, &Item::swordDefense}, {&Stats::daggerDefense, &Item::daggerDefense},
    {&Stats::spearDefense, &Item::spearDefense}, {&Stats::heavyDefense, &Item::heavyDefense}};

constexpr Contribution kOfWeapons[] = {
    {&Stats::damage, &Item::damage},     {&Stats::weaponDefense, &Item::weaponDefense},
    {&Stats::critical, &Item::critical}, {&Stats::poisoning, &Item::poisoning},
    {&Stats::stun, &Item::stun},         {&Stats::lifeSteal, &Item::lifeSteal}};

struct Mood {
  float above;
  Text happiness;
  Text courage;
};

constexpr Mood kMoods[] = {{89, "-Very happy-"_t, "-Foolhardy-"_t},
                           {75, "-Blissful-"_t, "-Brave-"_t},
                           {50, "-Good-"_t, "-Proud-"_t},
                           {30, "-Disgruntled-"_t, "-Funky-"_t},
                           {10, "-Grumpy-"_t, "-Horrified-"_t}};
constexpr Mood kWorstMood{0, "-Wants to die-"_t, "-Aghast-"_t};

// The rows run downwards and the first bound exceeded wins, so their order matters. The test is
// strict: 75 is still "-Good-", 75.5 is "-Blissful-", and 10 or less falls through to kWorstMood.
const Mood& MoodAt(float value) {
  for (const Mood& mood : kMoods) {
    if (value > mood.above) return mood;
  }
  return kWorstMood;
}

// Only the value before the first boost is remembered, so one TakeBack undoes a whole stack. It is
// kept as a whole number: 12.5 boosted by 5 is 17.5, and comes back as 12.
void Boost(float& value, std::optional<int>& before, int amount) {
  if (!before) before = Truncate(value);
  value += float(amount);
}

// Without a boost the value stays as it is. The reset lets the next boost remember a fresh value.
void TakeBack(float& value, std::optional<int>& before) {
  if (before) value = float(*before);
  before.reset();
}

}  // namespace

float GladiatorStats::Main(MainStat stat) const { return this->*kMainFields[size_t(stat)]; }

void GladiatorStats::Raise(MainStat stat) {
  float& value = this->*kMainFields[size_t(stat)];
  // A point earned while a potion holds the stat at its cap is still his when the potion wears off.
  const float excess = std::max(value + 1 - kMainStatCap, 0.0F);
  // With 18 of his own and 2 lent he stands at 20. A raise is all excess, so the loan shrinks to 1
  // and he keeps 19 when it goes back.
  if (stat == lentStat_) lent_ = std::max(lent_ - excess, 0.0F);
  value = std::min(value + 1, kMainStatCap);
  SetGladiatorAllBuff();
}

void GladiatorStats::Lend(MainStat stat, float amount) {
  // Only one loan is remembered, so the earlier one must go back before lentStat_ changes and
  // before the room under the cap is measured.
  TakeBackLoan();
  lentStat_ = stat;
  // Lends no more than the room left: at 17, an amount of 5 lends 3. The amount must not be
  // negative, as std::clamp needs its bounds in order.
  lent_ = std::clamp(kMainStatCap - Main(stat), 0.0F, amount);
  this->*kMainFields[size_t(stat)] += lent_;
  SetGladiatorAllBuff();
}

void GladiatorStats::TakeBackLoan() {
  // The exchange leaves the loan at 0, so a second call takes nothing more.
  this->*kMainFields[size_t(lentStat_)] -= std::exchange(lent_, 0.0F);
  SetGladiatorAllBuff();
}

float GladiatorStats::MainWithoutLoan(MainStat stat) const {
  return Main(stat) - (stat == lentStat_ ? lent_ : 0);
}

void GladiatorStats::SetGladiatorAllBuff() {
  if (!equipment) return;
  for (const Contribution& part : kOfArmour) this->*part.to = 0;
  for (const Contribution& part : kOfWeapons) this->*part.to = 0;
  for (const GearPlaceInfo& place : kGearPlaces) {
    const Item* item = (*equipment)[place.place];
    if (!item) continue;
    // The place decides the table: a thing in the hand adds only weapon fields, and a worn piece
    // only armour fields.
    for (const Contribution& part : place.hand ? kOfWeapons : kOfArmour) this->*part.to += item->*part.from;
  }
  // This waits for the loop, since weaponDefense is complete only then. Armour 12, weapon 5 and
  // main defense 8 give 25. The caps matter because a main stat written directly may exceed 20
  // until the next frame.
  defense += weaponDefense + std::min(mainDefense, kMainStatCap);
  damage += std::min(mainStrength, kMainStatCap);
  healthBonus += std::min(mainVitality, kMainStatCap);
  DeriveMaxima();
}

void GladiatorStats::StunBoost(int boostCount) { Boost(stun, oldStun_, boostCount); }

void GladiatorStats::CritBoost(int boostCount) { Boost(critical, oldCrit_, boostCount); }

void GladiatorStats::LifeStealBoost(int boostCount) { Boost(lifeSteal, oldLifeSteal_, boostCount); }

// Adds half of the present damage, cut to a whole number: 25 gains 12 and becomes 37. A second
// call builds on that and adds 18.
void GladiatorStats::DamageBoost() { Boost(damage, oldDamage_, Truncate(damage / 2)); }

void GladiatorStats::DeleteAllBoost() {
  TakeBack(stun, oldStun_);
  TakeBack(critical, oldCrit_);
  TakeBack(damage, oldDamage_);
  TakeBack(lifeSteal, oldLifeSteal_);
}

Text GladiatorStats::happinessValue() const { return MoodAt(happiness).happiness; }

Text GladiatorStats::courageValue() const { return MoodAt(courage).courage; }

void GladiatorStats::OnFrame() {
  // The maxima come first, because health and stamina are held to them below.
  DeriveMaxima();
  currentHealth = std::min(currentHealth, maxHealth);
  currentStamina = std::min(std::max(currentStamina, 0.0F), maxStamina);
  courage = std::clamp(courage, 0.0F, 100.0F);
  happiness = std::clamp(happiness, 0.0F, 100.0F);
  for (const auto field : kMainFields) this->*field = std::min(this->*field, kMainStatCap);
}

void GladiatorStats::DeriveMaxima() {
  // The bonus already includes vitality: 30 from armour and a vitality of 10 give 140.
  if (equipment) maxHealth = healthBonus + 100;
  maxStamina = mainAgility * 2 + 100;
}

}  // namespace lanista
