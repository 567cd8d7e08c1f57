#pragma once

#include "art/town/site.h"

namespace lanista::art {

// clang-format off
enum class Trade : uint8_t { kFood, kWine, kWater, kGoods, kNails, kAlchemy, kTools, kWeapons, kShields, kArmour };
// clang-format on

constexpr Vec3 kStallCounterSize{3.7F, 0.9F, 0.9F};

// A stall whose counter is centred on the site, with room for its keeper behind it. The counter and what lies
// on it are an object of their own, which is returned.
Object& MarketStall(const Site& site, Trade trade);

}  // namespace lanista::art
