/*
 * Turns a dungeon's place and a score into odds, and one roll of those odds into a material or
 * nothing. LootOddsOf only reads tables and RollMaterial does all the drawing, so one set of odds
 * can serve several rolls.
 */
#include "arena/expeditions/loot.h"

#include <array>

#include "arena/expeditions/dungeons.h"
#include "engine/core/random.h"

namespace lanista {
namespace {

template <class T>
using ByBand = std::array<T, 6>;
// Rows follow kDungeons and columns the bands, best first, so reordering either means reordering
// the tables.
template <class T>
using ByDungeon = std::array<ByBand<T>, kDungeons.size()>;

// The score at which each band begins, from the best down. The last band takes all the rest.
constexpr std::array<float, 5> kBandFloors{9, 6, 4, 2, 1};
constexpr size_t kEasy = 1;

// clang-format off
constexpr ByBand<LootRange> kRolls{{{3, 4}, {2, 3}, {1, 2}, {1, 1}, {2, 2}, {1, 1}}};

constexpr ByDungeon<float> kItemThresholds{{
    {0.6F, 0.6F, 0.6F, 0.6F, 0.6F, 0.6F},
    {0.5F, 0.5F, 0.5F, 0.6F, 0.6F, 0.6F},
    {0.4F, 0.4F, 0.4F, 0.5F, 0.6F, 0.6F},
    {0.4F, 0.4F, 0.4F, 0.5F, 0.5F, 0.5F},
    {0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F},
}};

constexpr ByDungeon<LootRange> kMoneyAmounts{{
    {{{ 10,  49}, { 10,  29}, { 10,  19}, { 10,  29}, { 10,  29}, { 10,  29}}},
    {{{ 10,  49}, { 10,  29}, { 10,  19}, { 10,  49}, { 10,  49}, { 10,  49}}},
    {{{100, 199}, { 10,  29}, { 10,  19}, { 10,  29}, { 10,  29}, { 10,  29}}},
    {{{200, 299}, {200, 299}, {150, 199}, {100, 129}, {100, 129}, {100, 129}}},
    {{{200, 299}, {200, 299}, {150, 199}, {100, 129}, {100, 129}, {100, 129}}},
}};
constexpr ByBand<LootRange> kUpgradedEasyMoney{{{30, 79}, {30, 79}, {30, 39}, {30, 79}, {30, 79}, {30, 79}}};

constexpr ByDungeon<LootRange> kGoodsAmounts{{
    {{{2,  6}, {2, 3}, {2,  2}, {2, 3}, {2, 3}, {2, 3}}},
    {{{2,  6}, {2, 3}, {2,  2}, {2, 3}, {2, 3}, {2, 3}}},
    {{{3,  6}, {2, 3}, {2,  2}, {2, 3}, {2, 3}, {2, 3}}},
    {{{8, 14}, {7, 9}, {7, 11}, {7, 9}, {5, 5}, {2, 3}}},
    {{{8, 14}, {7, 9}, {7, 11}, {7, 9}, {5, 5}, {2, 3}}},
}};
// clang-format on

using enum LootMaterial;
// Repeated entries are the weights: of ten picks, four are wine and two each iron, wood and money.
constexpr LootMaterial kMaterialOdds[] = {kWine, kWine, kWine, kWine,  kIron,
                                          kIron, kWood, kWood, kMoney, kMoney};

// A score equal to a floor belongs to that band. 9 gives band 0; 5 falls short of 9 and 6 and
// stops at 4, band 2; 0.5 misses all five floors and gives 5, the last column.
size_t BandOf(float score) {
  size_t band = 0;
  while (band < kBandFloors.size() && score < kBandFloors[band]) ++band;
  return band;
}

}  // namespace

LootOdds LootOddsOf(size_t dungeon, float score, bool upgraded) {
  const size_t band = BandOf(score);
  // The place is not checked, so it must be below kDungeons.size(). Place 1 with score 5 and the
  // upgrade gives one or two rolls, threshold 0.5, money from 30 to 39 and goods of exactly 2.
  const ByBand<LootRange>& money = upgraded && dungeon == kEasy ? kUpgradedEasyMoney : kMoneyAmounts[dungeon];
  return {kRolls[band], kItemThresholds[dungeon][band], money[band], kGoodsAmounts[dungeon][band]};
}

std::optional<MaterialLoot> RollMaterial(const LootOdds& odds, Rng& rng) {
  if (rng.Value() > odds.itemThreshold) return std::nullopt;
  const LootMaterial material = rng.Pick(kMaterialOdds);
  const LootRange amount = material == kMoney ? odds.money : odds.goods;
  return MaterialLoot{material, rng.IntInclusive(amount.least, amount.most)};
}

}  // namespace lanista
