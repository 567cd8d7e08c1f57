#pragma once

#include "engine/core/math.h"

namespace lanista {

struct Recruit;

// Makes a bought slave the next free gladiator of the pool, under a random name. A full school takes nobody.
void SpawnNewGladiator(Placement spawnTransform, const Recruit& slave);

}  // namespace lanista
