/*
 * Checks and takes payments from the stored stocks, with one table pairing each stock with its
 * part of the cost.
 */
#include "foundation/cost.h"

#include <algorithm>
#include <array>

namespace lanista {
namespace {

struct Share {
  FloatKey stock;
  float Cost::*amount;
};

constexpr std::array<Share, 4> kShares{{{keys::kMoney, &Cost::money},
                                        {keys::kNail, &Cost::nail},
                                        {keys::kWood, &Cost::wood},
                                        {keys::kIron, &Cost::iron}}};

}  // namespace

bool CanAfford(const SettingsStore& store, const Cost& cost) {
  return std::all_of(kShares.begin(), kShares.end(), [&](const Share& share) {
    // A part that costs nothing is skipped, so even a stock below zero can't block it.
    return cost.*share.amount == 0 || store.Get(share.stock) >= cost.*share.amount;
  });
}

bool TryPay(SettingsStore& store, const Cost& cost) {
  // All stocks are checked before the first is touched, so a refusal changes nothing.
  if (!CanAfford(store, cost)) return false;
  for (const Share& share : kShares) {
    if (cost.*share.amount != 0) store.Add(share.stock, -(cost.*share.amount));
  }
  return true;
}

}  // namespace lanista
