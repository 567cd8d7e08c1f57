#pragma once

#include "art/town/site.h"

// What is only ever seen from afar. None of it is solid or casts a shadow.
namespace lanista::art {

// With trees on its lower slopes, and bare rock on top when it is a mountain.
void Hill(const Site& site, float radius, float height);
// A patchwork of crops, with cypresses along some of its edges.
void Fields(const Site& site, Vec2 size);
void Aqueduct(const Site& site, Vec3 from, Vec3 to);
void Lighthouse(const Site& site);

}  // namespace lanista::art
