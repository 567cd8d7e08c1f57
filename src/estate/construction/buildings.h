#pragma once

#include <array>

#include "foundation/cost.h"

namespace lanista {

// clang-format off
enum class ArchitectEnums {
  NoWork, Idle,
  BuildToilet, Build1Shed, Build2Shed, Build3Shed, Build4Shed, Build5Shed, Build6Shed, Build7Shed,
  BuildChest, BuildForge, BuildBarn, BuildWoodshed, BuildMarketCart
};
// clang-format on

struct BuildingPlan {
  // Reads "builded" from the moment of the order.
  StringKey key;
  Cost cost;
  // Of the hundred points that a building takes, each second.
  float speed;
};

constexpr int kShedCount = 7;
constexpr Cost kShedCost{.nail = 10, .wood = 30, .iron = 2};

// In the order of the build states. Saved games depend on the keys' spellings.
constexpr std::array<BuildingPlan, 13> kBuildingPlans{{
    {{"builtoilet"}, {.nail = 5, .wood = 15, .iron = 2}, 2},
    {{"builshed1"}, kShedCost, 1.5F},
    {{"builshed2"}, kShedCost, 1.5F},
    {{"builshed3"}, kShedCost, 1.5F},
    {{"builshed4"}, kShedCost, 1.5F},
    {{"builshed5"}, kShedCost, 1.5F},
    {{"builshed6"}, kShedCost, 1.5F},
    {{"builshed7"}, kShedCost, 1.5F},
    {{"builchest1"}, {.nail = 10, .wood = 40, .iron = 10}, 1},
    {{"builforge"}, {.nail = 20, .wood = 50, .iron = 35}, 1},
    {{"builbarn"}, {.nail = 50, .wood = 60, .iron = 5}, 1},
    {{"buildwoodshed"}, {.nail = 15, .wood = 40, .iron = 1}, 1},
    {{"builmarketcart"}, {.nail = 13, .wood = 28, .iron = 4}, 2},
}};
constexpr std::string_view kOrdered = "builded";

// A building is known by its build state.
constexpr size_t IndexOf(ArchitectEnums building) {
  return size_t(building) - size_t(ArchitectEnums::BuildToilet);
}
constexpr const BuildingPlan& PlanOf(ArchitectEnums building) { return kBuildingPlans[IndexOf(building)]; }
// From 1.
constexpr ArchitectEnums ShedNumber(int number) {
  return ArchitectEnums(int(ArchitectEnums::Build1Shed) + number - 1);
}

}  // namespace lanista
