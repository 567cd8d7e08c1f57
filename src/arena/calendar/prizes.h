#pragma once

#include <array>
#include <optional>

#include "foundation/items/item_manager.h"
#include "foundation/keys.h"

namespace lanista {

// What a prize is made of, in the order of its amounts.
constexpr std::array kPrizeStocks{keys::kMoney, keys::kIron, keys::kWood, keys::kNail,
                                  keys::kWater, keys::kWine, keys::kFood};
using PrizeAmounts = std::array<int, kPrizeStocks.size()>;

struct Prize {
  PrizeAmounts amounts{};
  // Where its item, if it has one, is picked from.
  std::optional<ItemTier> pool;
};

Prize RollTournamentPrize(int tier, Rng& rng);
// The luck runs from 1 to 100.
Prize RollDuelPrize(int tier, int luck, Rng& rng);

}  // namespace lanista
