#pragma once

#include <array>

namespace lanista {

enum class MainStat { kAgility, kDefense, kStrength, kVitality };
constexpr std::array kMainStats{MainStat::kAgility, MainStat::kDefense, MainStat::kStrength,
                                MainStat::kVitality};

}  // namespace lanista
