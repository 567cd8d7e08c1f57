#pragma once

#include <string>

// Numbers as the player reads them. None of these follows the locale.
namespace lanista {

// At most seven significant digits and no trailing zeros: "12", "0.35".
std::string Plain(float value);
std::string Plain(int value);
// Rounds half away from zero.
std::string Fixed(float value, int decimals);
inline std::string Whole(float value) { return Fixed(value, 0); }

}  // namespace lanista
