#pragma once

#include <array>
#include <span>

#include "arena/calendar/tiers.h"
#include "gladiators/gladiator_stats.h"

// The difficulty curve: whom the school meets in the arena, by tournament tier.
namespace lanista {

// All that is rolled for an opponent, in the order of the tables' columns.
constexpr std::array kOpponentStats{
    &GladiatorStats::maxHealth,     &GladiatorStats::defense,       &GladiatorStats::swordDefense,
    &GladiatorStats::daggerDefense, &GladiatorStats::spearDefense,  &GladiatorStats::heavyDefense,
    &GladiatorStats::damage,        &GladiatorStats::weaponDefense, &GladiatorStats::critical,
    &GladiatorStats::poisoning,     &GladiatorStats::stun,          &GladiatorStats::lifeSteal};

struct OpponentProfile {
  void Roll(GladiatorStats& record, Rng& rng) const;

  int tier;
  // From 1. An opponent with two rows in a tier takes the first two times in five.
  int opponent;
  Spread stats[kOpponentStats.size()];
};

extern const OpponentProfile kBeginnersOpponent;
// A duel's third man is the same in every tier.
extern const OpponentProfile kThirdDuelOpponent;
extern const std::span<const OpponentProfile> kDuelOpponents;
extern const std::span<const OpponentProfile> kTournamentOpponents;

// Tiers beyond the table's last take its last.
const OpponentProfile& PickProfile(std::span<const OpponentProfile> table, int tier, int opponent, Rng& rng);

constexpr bool IsBeginnersDuel(int tier, int day) { return tier == 1 && day <= 2; }

struct DuelSides {
  int opponents;
  int ownLimit;
};
DuelSides RollDuelSides(int tier, int day, Rng& rng);

}  // namespace lanista
