#pragma once

#include <cstddef>
#include <optional>

// What an expedition brings home, by its dungeon and its score.
namespace lanista {

class Rng;

// Both ends can be drawn.
struct LootRange {
  int least;
  int most;
};

struct LootOdds {
  LootRange rolls;
  // A draw from 0 to 1 above this gives an item, any other a material.
  float itemThreshold;
  LootRange money;
  LootRange goods;
};

// `dungeon` is a place in kDungeons. The doctore's upgrade enriches only the easy one.
LootOdds LootOddsOf(size_t dungeon, float score, bool upgraded);

enum class LootMaterial { kMoney, kWood, kIron, kWine };

struct MaterialLoot {
  LootMaterial material;
  int amount;
};

// One roll. None stands for an item.
std::optional<MaterialLoot> RollMaterial(const LootOdds& odds, Rng& rng);

}  // namespace lanista
