/*
 * Rolls what a won fight pays. A tournament pays every amount from its tier's row and names an
 * item pool. A duel first turns luck into a band: the band sets the materials and the chances of
 * going without, while tier and band together set the money and the pool. What a duel doesn't give
 * stays 0, or an empty pool.
 */
#include "arena/calendar/prizes.h"

#include "arena/calendar/tiers.h"

namespace lanista {
namespace {

using enum ItemTier;

struct TournamentPurse {
  // In the order of kPrizeStocks, which also fixes the order of Prize::amounts.
  Spread amounts[kPrizeStocks.size()];
  ItemTier pool;
};

// Money, iron, wood, nails, water, wine and food; a row for each tier.
constexpr TournamentPurse kTournamentPurses[] = {
    {{{50, 499}, {10, 24}, {15, 24}, {5, 14}, {5, 34}, {5, 29}, {5, 34}}, kLow},
    {{{250, 699}, {10, 24}, {15, 24}, {5, 14}, {5, 34}, {5, 29}, {5, 34}}, kLow},
    {{{400, 999}, {10, 24}, {15, 24}, {10, 14}, {10, 34}, {10, 29}, {10, 34}}, kLow},
    {{{500, 1499}, {10, 24}, {15, 24}, {10, 14}, {10, 34}, {10, 29}, {10, 34}}, kMid},
    {{{1000, 1499}, {10, 29}, {15, 29}, {10, 29}, {10, 39}, {10, 39}, {10, 39}}, kMid},
    {{{1000, 1999}, {15, 29}, {15, 29}, {15, 29}, {15, 39}, {15, 39}, {15, 39}}, kMid},
    {{{1500, 2499}, {20, 29}, {20, 29}, {20, 29}, {20, 39}, {20, 39}, {20, 39}}, kMid},
    {{{2000, 2499}, {20, 49}, {20, 49}, {20, 49}, {20, 49}, {20, 49}, {20, 49}}, kMid},
    {{{2000, 3299}, {20, 49}, {20, 49}, {20, 49}, {20, 49}, {20, 49}, {20, 49}}, kMid},
    {{{2000, 3299}, {20, 49}, {20, 49}, {20, 49}, {20, 49}, {20, 49}, {20, 49}}, kHigh},
    {{{2500, 3299}, {35, 49}, {35, 49}, {35, 49}, {35, 49}, {35, 49}, {35, 49}}, kHigh},
    {{{2800, 3999}, {35, 59}, {35, 59}, {35, 59}, {35, 59}, {35, 59}, {35, 59}}, kHigh},
    {{{3000, 4999}, {35, 59}, {35, 59}, {35, 59}, {35, 59}, {35, 59}, {35, 59}}, kHigh},
};

struct LuckBand {
  int leastLuck;
  // The chances of going without each amount, and without the item.
  float noAmount;
  float noItem;
  // One fewer than the stocks, since a duel's money comes from DuelPurse.
  Spread materials[kPrizeStocks.size() - 1];
};

// From the luckiest band down; RollDuelPrize takes the first whose leastLuck is reached.
constexpr LuckBand kBands[] = {
    {90, 0, 0, {{10, 19}, {15, 19}, {5, 14}, {5, 19}, {5, 19}, {5, 14}}},
    {60, 0.3F, 0.4F, {{5, 9}, {7, 9}, {7, 14}, {8, 9}, {5, 9}, {5, 9}}},
    {25, 0.45F, 0.6F, {2, {2, 4}, {2, 6}, {2, 4}, {2, 5}, {2, 6}}},
    {1, 0.7F, 0.8F, {{1, 4}, {1, 4}, {1, 4}, {1, 3}, {1, 4}, {1, 3}}},
};
constexpr size_t kPoorestBand = std::size(kBands) - 1;
constexpr int kVeteranTier = 10;
// Replaces the poorest band from kVeteranTier on. The chances are the same, but the materials
// start at 3 instead of 1.
constexpr LuckBand kVeteransPoorestBand{1, 0.7F, 0.8F, {{3, 4}, {3, 4}, {3, 4}, 3, {3, 4}, 3}};

struct DuelPurse {
  Spread money;
  ItemTier pool;
};

// A row for each tier, a column for each band.
constexpr DuelPurse kDuelPurses[][std::size(kBands)] = {
    {{{50, 99}, kLow}, {{50, 79}, kLow}, {{20, 49}, kLow}, {{5, 9}, kLow}},
    {{{50, 99}, kLow}, {{50, 79}, kLow}, {{20, 49}, kLow}, {{5, 9}, kLow}},
    {{{50, 99}, kLow}, {{70, 79}, kLow}, {{40, 49}, kLow}, {{5, 9}, kLow}},
    {{{50, 199}, kMid}, {{70, 79}, kMid}, {{40, 49}, kLow}, {{5, 9}, kLow}},
    {{{100, 199}, kMid}, {{100, 149}, kMid}, {{40, 99}, kMid}, {{30, 49}, kLow}},
    {{{100, 249}, kMid}, {{100, 149}, kMid}, {{40, 99}, kMid}, {{30, 49}, kMid}},
    {{{200, 299}, kMid}, {{150, 199}, kMid}, {{100, 149}, kMid}, {{50, 149}, kMid}},
    {{{200, 299}, kMid}, {{150, 199}, kMid}, {{100, 149}, kMid}, {{50, 149}, kMid}},
    {{{200, 299}, kHigh}, {{150, 199}, kHigh}, {{100, 149}, kMid}, {{50, 149}, kMid}},
    {{{200, 299}, kHigh}, {{150, 199}, kHigh}, {{100, 149}, kHigh}, {{50, 199}, kHigh}},
};

}  // namespace

Prize RollTournamentPrize(int tier, Rng& rng) {
  const TournamentPurse& purse = RowOfTier(kTournamentPurses, tier);
  Prize prize{.pool = purse.pool};
  for (size_t i = 0; i < prize.amounts.size(); ++i) prize.amounts[i] = purse.amounts[i].Roll(rng);
  return prize;
}

Prize RollDuelPrize(int tier, int luck, Rng& rng) {
  // A luck of 59 misses 90 and 60 and stops at 25, column 2. The loop can't pass the last column,
  // so a luck below 1 would also land there.
  size_t column = 0;
  while (column < kPoorestBand && luck < kBands[column].leastLuck) ++column;
  // Only the materials and chances change for a veteran. The money still comes from the poorest
  // column: tier 12 with a luck of 10 rolls 50 to 199, from the last row.
  const LuckBand& band =
      column == kPoorestBand && tier >= kVeteranTier ? kVeteransPoorestBand : kBands[column];
  const DuelPurse& purse = RowOfTier(kDuelPurses, tier)[column];

  Prize prize;
  // Each amount is drawn on its own, so a prize can lack some, or all in the poorer bands. Index 0
  // is money, which shifts the materials by one.
  for (size_t i = 0; i < prize.amounts.size(); ++i) {
    if (!rng.Chance(band.noAmount))
      prize.amounts[i] = (i == 0 ? purse.money : band.materials[i - 1]).Roll(rng);
  }
  if (!rng.Chance(band.noItem)) prize.pool = purse.pool;
  return prize;
}

}  // namespace lanista
