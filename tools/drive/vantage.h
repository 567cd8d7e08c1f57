#pragma once

#include <optional>

#include "engine/core/object.h"

namespace lanista {

// Somewhere the player can walk to and stand, from where the look ray reaches a thing. For one that has no
// collider, such as a place, it is the nearest ground.
// A later `attempt` starts its search further round.
std::optional<Vec3> FindVantage(const Object& thing, int attempt = 0);
// A point to look at from `eye` so that the ray hits the thing first.
std::optional<Vec3> FindAim(const Object& thing, Vec3 eye);
bool CanBeLookedAt(const Object& thing);

}  // namespace lanista
