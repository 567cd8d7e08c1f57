#pragma once

#include <cstdint>

namespace lanista::art {

// Who a figure is, which decides dress and props. The slaves run from the cheapest tier to the dearest.
// clang-format off
enum class Role : uint8_t {
  kSlaveVeryLow, kSlaveLow, kSlaveMid, kSlaveHigh, kSlaveUltra,
  kArchitect, kBlacksmith, kDoctore, kMedic, kTrader, kBandit,
  kWife, kSon, kUncle, kGrandfather, kMotherInLaw,
  kFoodSeller, kWineSeller, kWaterSeller, kMedicineSeller, kWeaponSeller, kShieldSeller,
  kGoodsTrader, kNailTrader, kAlchemist, kFarmer, kMonk, kBettor, kShipOfficer,
  kInnkeeper, kGambler, kHostess, kGuest, kGuard, kTownsman, kTownswoman,
  kCount
};

// What a person can carry. The milk, eggs and wool lie in the yoke's baskets.
enum class Prop : uint8_t {
  kHammer, kMallet, kAxe, kLog, kPickaxe, kFlute, kYoke, kMilk, kEggs, kWool, kHay, kCup,
  kScroll, kStaff, kPitchfork, kSpear, kShield, kPracticeSword, kPurse, kFlask, kJug,
  kCount
};
// clang-format on

}  // namespace lanista::art
