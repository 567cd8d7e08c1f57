#pragma once

#include <array>
#include <string>

#include "foundation/text/text.h"

namespace lanista {

class Rng;

// A ship carries olive oil, fabric and salt, and every table lists them in that order.
constexpr size_t kCargoKinds = 3;
using PerCargo = std::array<int, kCargoKinds>;

struct ShipClass {
  int power;
  int capacity;
};

// In the order in which they are bought.
constexpr ShipClass kShipClasses[] = {{7, 5},   {9, 8},   {14, 12}, {17, 17}, {22, 25}, {33, 30}, {40, 40},
                                      {55, 48}, {60, 52}, {70, 60}, {80, 65}, {90, 70}, {100, 90}};
constexpr int kMostSoldiers = 5;
constexpr int kPowerPerSoldier = 2;

struct DangerClass {
  struct Range {
    int least;
    int most;
  };

  // As the data file spells it.
  std::string_view id;
  Text name;
  std::array<Range, kCargoKinds> prices;
  Range travelTime;
  // A weaker ship loses part of her takings.
  int fullSalePower;
};

inline constexpr DangerClass kDangerClasses[] = {
    {"verySafe", "Very safe"_t, {{{60, 79}, {10, 19}, {25, 34}}}, {1, 2}, 0},
    {"safe", "Safe"_t, {{{70, 84}, {15, 24}, {30, 39}}}, {1, 2}, 15},
    {"unpredictable", "Unpredictable"_t, {{{70, 99}, {15, 39}, {30, 59}}}, {2, 2}, 35},
    {"dangerous", "Dangerous"_t, {{{90, 119}, {25, 59}, {40, 69}}}, {3, 3}, 60},
    {"extremelyDangerous", "Extremely dangerous"_t, {{{100, 149}, {35, 69}, {50, 84}}}, {3, 3}, 90}};

// A region that the ship can sail to, with today's terms.
struct MapInfo {
  // Begins in the middle of its class's ranges.
  MapInfo(std::string name, const DangerClass& dangerClass);

  void DrawTerms(Rng& random);

  std::string mapName;
  const DangerClass* danger;
  PerCargo prices{};
  int travelTime;
};

struct Sale {
  int revenue;
  Text report;
};

Sale SettleSale(const PerCargo& cargo, const PerCargo& prices, const DangerClass& danger, int power,
                Rng& random);

}  // namespace lanista
