#pragma once

#include <string_view>

#include "engine/render/mesh.h"

// Every model here stands on the origin at its real size, ready for a table or the ground.
namespace lanista::art {

// Gear runs from number 1, the poorest, to the finest; number 0 is bare or unarmed and has no model.
// The other kinds count from 0. Potions are blue, green, red and yellow, each in three rising sizes.
// clang-format off
enum class ItemKind : uint8_t {
  kArm, kChest, kLeg, kHelmet, kSword, kAxe, kSpear, kDagger, kShield, kNet,
  kPotion, kTreasure, kFish, kSyringe, kMedicine,
  kCount
};

// What lies about the estate. The die is 0.1 across and centred on the origin.
enum class Thing : uint8_t {
  kBucket, kEmptyBucket, kFishingRod, kSack, kSyringe, kMedicine, kCup, kDie, kDung,
  kCount
};

enum class Resource : uint8_t {
  kCoins, kWood, kIron, kNails, kFood, kWater, kWine, kMilk, kWool, kEgg, kWorm, kHay,
  kFabric, kOil, kSalt, kWheat, kBlueFlower, kRedFlower, kPurpleFlower, kGreenFlower,
  kCount
};
// clang-format on

// The outward normal of the die's face with one pip, two pips and so on.
constexpr std::array<Vec3, 6> kDieFaces{
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}};

// One past the highest number.
int ItemCount(ItemKind kind);
std::string_view ItemName(ItemKind kind, int number);
// Empty for a number that has no model. Each call makes a new mesh: keep it to share it.
MeshPtr ItemModel(ItemKind kind, int number);
MeshPtr ThingModel(Thing thing);
MeshPtr ResourceModel(Resource resource);

}  // namespace lanista::art
