#pragma once

#include "scenes/estate/places/school.h"

namespace lanista::scenes {

// Each is centred on its site. The house faces +Z.
MastersHouse BuildMastersHouse(const art::Site& site);
TrainingYard BuildTrainingYard(const art::Site& site);

// The street is to +Z, and the doors swing away from it.
constexpr float kGatehouseWidth = 9.6F;
DoubleDoor BuildGatehouse(const art::Site& site);

}  // namespace lanista::scenes
