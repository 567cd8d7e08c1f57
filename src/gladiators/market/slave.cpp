/*
 * Draws a new man whenever the figure is enabled. OnEnabled goes through the tier flags from
 * lowest to highest and, for each one set, rolls every row of kRolls from that tier's column. A
 * later tier overwrites an earlier one, which is how the highest decides.
 */
#include "gladiators/market/slave.h"

#include "engine/core/random.h"

namespace lanista {
namespace {

// The position here is both the rank of a tier and its column in kRolls.
constexpr std::array kTiers{&Slave::veryLow, &Slave::low, &Slave::mid, &Slave::high, &Slave::ultra};

// One value and its range in each tier.
struct Roll {
  struct Range {
    int least, most;
  };

  int Slave::*value;
  Range byTier[kTiers.size()];
};

// clang-format off
constexpr Roll kRolls[] = {
    {&Slave::health,       {{10, 49},   {25, 61},   {40, 73},   {50, 79},    {85, 98}}},
    {&Slave::lvl,          {{1, 1},     {1, 1},     {1, 1},     {1, 1},      {2, 2}}},
    {&Slave::exp,          {{0, 9},     {25, 34},   {40, 59},   {65, 84},    {85, 98}}},
    {&Slave::mainDefense,  {{0, 1},     {2, 3},     {4, 4},     {5, 7},      {7, 10}}},
    {&Slave::mainAgility,  {{0, 1},     {2, 2},     {4, 4},     {5, 7},      {7, 10}}},
    {&Slave::mainStrength, {{0, 1},     {2, 2},     {4, 4},     {5, 7},      {7, 10}}},
    {&Slave::mainVitality, {{0, 1},     {2, 3},     {5, 5},     {5, 7},      {7, 10}}},
    {&Slave::happiness,    {{10, 49},   {35, 59},   {50, 64},   {60, 79},    {80, 99}}},
    {&Slave::stamina,      {{1, 14},    {20, 34},   {40, 49},   {40, 49},    {85, 98}}},
    {&Slave::courage,      {{5, 19},    {25, 39},   {35, 47},   {50, 69},    {85, 98}}},
    {&Slave::slavePrice,   {{250, 399}, {400, 749}, {600, 899}, {999, 1499}, {1300, 2199}}},
};
// clang-format on

}  // namespace

void Slave::OnEnabled() {
  for (size_t tier = 0; tier < kTiers.size(); ++tier) {
    if (!(this->*kTiers[tier])) continue;
    for (const Roll& roll : kRolls) {
      // Both ends can be drawn: {7, 10} gives 7, 8, 9 or 10, and {4, 4} is fixed at 4.
      this->*roll.value = Random().IntInclusive(roll.byTier[tier].least, roll.byTier[tier].most);
    }
  }
}

}  // namespace lanista
