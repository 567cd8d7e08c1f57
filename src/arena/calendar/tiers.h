#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/random.h"

namespace lanista {

// A whole number from `low` to `high`, both included.
struct Spread {
  constexpr Spread(int only) : low(only), high(only) {}
  constexpr Spread(int low, int high) : low(low), high(high) {}

  int Roll(Rng& rng) const { return rng.IntInclusive(low, high); }

  int low;
  int high;
};

// Of a table with a row for each tier from 1. The last row serves all tiers beyond it.
template <class Table>
constexpr const auto& RowOfTier(const Table& table, int tier) {
  return table[std::clamp(tier, 1, int(std::size(table))) - 1];
}

}  // namespace lanista
