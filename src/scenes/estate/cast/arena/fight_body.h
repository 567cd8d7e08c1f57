#pragma once

#include "art/people/people.h"

namespace lanista {
class EnemyGladiator;
}

namespace lanista::scenes {

struct Estate;

// Makes a body fit for the sand, with the markers over its head. It has its stats, looks, agent and standing
// collider already.
EnemyGladiator& AddFightBody(const Estate& estate, Object& body, const art::Fighter& figure);

}  // namespace lanista::scenes
