#pragma once

#include "art/pictures/sign.h"

namespace lanista::art {

// The larger signs, shared by emblems and posters.
enum class Charge : uint8_t { kEagle, kHelmet, kBull, kSwords, kLion, kTrident };

const Sign& SignOf(Charge charge);

}  // namespace lanista::art
