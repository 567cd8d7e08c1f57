/*
 * Draws a fighter's stats at random and gives him weapons and armour to go with them. Each stat
 * gets a tier, the tier gives both the range of its value and its points, and the points add up to
 * his strength. The damage entry also sets off the arming, and the defense entry the dressing,
 * with looks from its own tier. The low variant uses the same two helpers but leaves stats and
 * points alone.
 */
#include "arena/fight/gladiator_random_item.h"

#include <array>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "gladiators/gladiator_stats.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"

namespace lanista {
namespace {

using Stats = GladiatorStats;
using Weapons = ChangeGladiatorWeapon;

// Both ends can be drawn.
struct Span {
  int low;
  int high;

  int Draw(Rng& random) const { return random.IntInclusive(low, high); }
};

// Points belong to the tier, not to the value: a maxHealth of 115 is worth 3 from the top tier but
// 2 from the middle one.
struct Tier {
  Span value;
  int points;
};

struct RolledStat {
  float Stats::*stat;
  // Top, middle and low.
  std::array<Tier, 3> tiers;
};

struct Looks {
  Span arm, chest, leg, helmet;
};

// clang-format off
constexpr RolledStat kRolledStats[] = {
    {&Stats::maxHealth,     {{{{110, 149}, 3}, {{100, 119}, 2}, {{100, 100}, 1}}}},
    {&Stats::damage,        {{{{40, 49}, 9},   {{30, 39}, 2},   {{15, 29}, 1}}}},
    {&Stats::weaponDefense, {{{{15, 19}, 3},   {{7, 14}, 2},    {{0, 4}, 1}}}},
    {&Stats::defense,       {{{{15, 19}, 6},   {{7, 13}, 2},    {{1, 4}, 1}}}},
    {&Stats::critical,      {{{{20, 29}, 3},   {{10, 19}, 2},   {{0, 9}, 1}}}},
    {&Stats::poisoning,     {{{{20, 29}, 3},   {{10, 19}, 2},   {{0, 9}, 1}}}},
    {&Stats::stun,          {{{{20, 29}, 3},   {{10, 19}, 2},   {{0, 9}, 1}}}},
    {&Stats::lifeSteal,     {{{{20, 29}, 3},   {{10, 19}, 2},   {{0, 9}, 1}}}}};

// Indexed by the tier drawn for defense, so the rows must keep the order of RolledStat::tiers. A
// defense of 17 comes from tier 0 and brings a chest from 10 to 16.
constexpr Looks kLooksOfDefenseTier[] = {{{4, 5}, {10, 16}, {4, 5}, {8, 12}},
                                         {{2, 4}, {5, 10},  {2, 4}, {4, 8}},
                                         {{0, 2}, {0, 5},   {0, 1}, {0, 4}}};
constexpr Looks kLowLooks{{0, 1}, {0, 3}, {0, 2}, {0, 2}};
// clang-format on

struct Rack {
  // Null stands for a hand without a rack of its own, as beside the axe; Arm skips it.
  std::vector<Object*> Weapons::*models = nullptr;
  // The highest index that a cheap draw may show. It is not checked against the list, which
  // therefore needs at least five models, or three for the net.
  int bestCheapModel = 4;
};

constexpr std::array<Rack, 2> kWeaponSets[] = {{{{&Weapons::axe}}},
                                               {{{&Weapons::sword}, {&Weapons::shield}}},
                                               {{{&Weapons::daggerLeft}, {&Weapons::daggerRight}}},
                                               {{{&Weapons::spear}, {&Weapons::net, 2}}}};

enum class Arms { kAny, kCheap };

size_t DrawTier(Rng& random) {
  const float roll = random.Value();
  // A roll of 0.8 gives 0, the top tier, 0.6 gives 1, and exactly 0.5 still gives 2. Over an even
  // spread the low tier comes up half of the time.
  return roll > 0.75F ? 0 : (roll > 0.5F ? 1 : 2);
}

void Arm(Weapons& weapons, Arms arms, Rng& random) {
  weapons.AIClearLeft();
  weapons.AIClearRight();
  for (const Rack& rack : random.Pick(kWeaponSets)) {
    if (!rack.models) continue;
    const std::vector<Object*>& models = weapons.*rack.models;
    const int best = arms == Arms::kCheap ? rack.bestCheapModel : int(models.size()) - 1;
    // Starts at 1 to pass over the first entry, which for shields is the empty hand.
    models[size_t(random.IntInclusive(1, best))]->Show();
  }
}

void Dress(ChangeGladiatorStyle& style, const Looks& looks, Rng& random) {
  style.armSelected = looks.arm.Draw(random);
  style.chestSelected = looks.chest.Draw(random);
  style.legSelected = looks.leg.Draw(random);
  style.helmetSelected = looks.helmet.Draw(random);
  // Comes last, once all four selections are in place.
  style.BakeTime();
}

}  // namespace

void GladiatorRandomItem::SetRandomWeapon() {
  // The sum starts afresh, since the same body can be drawn again for another fight.
  _randomPowerPoint = 0;
  for (const RolledStat& rolled : kRolledStats) {
    const size_t tier = DrawTier(Random());
    (*gladiatorStats).*rolled.stat = float(rolled.tiers[tier].value.Draw(Random()));
    _randomPowerPoint += rolled.tiers[tier].points;
    if (rolled.stat == &Stats::damage) Arm(*changeGladiatorWeapon, Arms::kAny, Random());
    if (rolled.stat == &Stats::defense) Dress(*changeGladiatorStyle, kLooksOfDefenseTier[tier], Random());
  }
  // Has to wait for the loop, which draws maxHealth.
  gladiatorStats->currentHealth = gladiatorStats->maxHealth;
  Owner().Hide();
}

void GladiatorRandomItem::SetGladiatorLowArmor() {
  Arm(*changeGladiatorWeapon, Arms::kCheap, Random());
  Dress(*changeGladiatorStyle, kLowLooks, Random());
}

}  // namespace lanista
