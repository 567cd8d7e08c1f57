/*
 * Names the four main stats and lists them in order; tables indexed by MainStat, such as
 * kMainFields, must keep that order.
 */
#pragma once

#include <array>

namespace lanista {

enum class MainStat { kAgility, kDefense, kStrength, kVitality };
constexpr std::array<MainStat, 4> kMainStats{MainStat::kAgility, MainStat::kDefense, MainStat::kStrength,
                                             MainStat::kVitality};

}  // namespace lanista
