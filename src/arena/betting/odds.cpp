/*
 * Draws the payout multipliers for two teams from the difference of their powers. The rows run
 * from the largest difference down, and the first one reached decides. The stronger team gets the
 * favourite's range.
 */
#include "arena/betting/odds.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace lanista {
namespace {

struct OddsRow {
  int leastDifference;
  Vec2 favourite;
  Vec2 underdog;
};

// clang-format off
constexpr OddsRow kOdds[] = {{81, {1.01F, 1.1F},  {8, 10}},
                             {71, {1.05F, 1.15F}, {5, 7}},
                             {61, {1.2F, 1.3F},   {4, 6}},
                             {51, {1.2F, 1.3F},   {3, 5}},
                             {41, {1.2F, 1.4F},   {2, 3}},
                             {31, {1.4F, 1.6F},   {2, 3}},
                             {11, {1.5F, 1.9F},   {2, 3}},
                             {1,  {1.4F, 1.8F},   {1.6F, 2}}};
// clang-format on
constexpr float kEvenOdds = 1.4F;

}  // namespace

Odds DrawOdds(int powerOfA, int powerOfB, Rng& random) {
  for (const OddsRow& row : kOdds) {
    // A difference of 45 fails the rows from 81 to 51 and stops at 41.
    if (std::abs(powerOfA - powerOfB) < row.leastDifference) continue;
    const float favourite = random.Range(row.favourite.x, row.favourite.y);
    const float underdog = random.Range(row.underdog.x, row.underdog.y);
    return powerOfA > powerOfB ? Odds{favourite, underdog} : Odds{underdog, favourite};
  }
  // Only equal powers get here, because the last row takes any difference from 1.
  return {kEvenOdds, kEvenOdds};
}

}  // namespace lanista
