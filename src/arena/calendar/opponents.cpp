/*
 * Picks and rolls opponents and the sizes of a duel from tables indexed by tier. PickProfile finds
 * the row for a tier and an opponent, and Roll writes its stats into a record. RollDuelSides
 * decides how many fight on each side.
 */
#include "arena/calendar/opponents.h"

namespace lanista {
namespace {

struct DuelSize {
  int mostOpponents;
  // The chance that the school must fight one man short.
  float outnumbered = 0;
};

// One row for each tier from 1; tiers past the tenth use the last.
constexpr DuelSize kDuelSizes[] = {{2},        {2},       {3},        {3, 0.25F}, {3, 0.4F},
                                   {3, 0.55F}, {3, 0.7F}, {3, 0.75F}, {3, 0.35F}, {3, 0.45F}};

}  // namespace

void OpponentProfile::Roll(GladiatorStats& record, Rng& rng) const {
  // Column i of a profile belongs to kOpponentStats[i], so reordering one means reordering the
  // other.
  for (size_t i = 0; i < kOpponentStats.size(); ++i) record.*kOpponentStats[i] = float(stats[i].Roll(rng));
}

const OpponentProfile& PickProfile(std::span<const OpponentProfile> table, int tier, int opponent, Rng& rng) {
  tier = std::clamp(tier, 1, table.back().tier);
  // Bounds rather than a subrange, which clang 14 cannot compile from libstdc++ 12.
  const auto key = [](const OpponentProfile& row) { return std::pair(row.tier, row.opponent); };
  // The table must be sorted by tier, then opponent, and hold a row for the pair asked for. The
  // two bounds enclose its one or two rows.
  const auto first = std::ranges::lower_bound(table, std::pair(tier, opponent), {}, key);
  const auto last = std::ranges::upper_bound(table, std::pair(tier, opponent), {}, key);
  return last - first == 1 || rng.Value() > 0.6F ? *first : *std::prev(last);
}

DuelSides RollDuelSides(int tier, int day, Rng& rng) {
  if (IsBeginnersDuel(tier, day)) return {1, 1};
  const DuelSize& size = RowOfTier(kDuelSizes, tier);
  const int count = rng.IntInclusive(1, size.mostOpponents);
  // A lone opponent is never matched by fewer, so the limit stays at least 1. Three opponents may
  // give a limit of 2.
  return {count, count > 1 && rng.Chance(size.outnumbered) ? count - 1 : count};
}

}  // namespace lanista
