#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace lanista::art {

constexpr int kEmblemCount = 6;
// A school's round badge, from 1: eagle, helmet, bull, swords, lion, trident.
const Sprite& Emblem(int number);

constexpr int kPosterCount = 15;
constexpr Vec2 kPosterShape{3, 4};
// The bill of a tournament, from tier 1. Its only writing is a Roman numeral.
const Sprite& Poster(int tier);

constexpr Vec2 kSeaMapShape{5, 3};
const Sprite& SeaMap();

// Places on the sea map, from 0 to 1 across and down. The ports run from the nearest home to the furthest.
struct Port {
  const char* name;
  Vec2 spot;
};
constexpr Vec2 kHomePort{0.425F, 0.335F};
constexpr std::array<Port, 10> kPorts{{{"Sardinia", {0.335F, 0.43F}},
                                       {"Sicilia", {0.47F, 0.56F}},
                                       {"Massilia", {0.255F, 0.21F}},
                                       {"Carthago", {0.36F, 0.65F}},
                                       {"Athenae", {0.66F, 0.51F}},
                                       {"Hispania", {0.1F, 0.47F}},
                                       {"Cyrene", {0.635F, 0.79F}},
                                       {"Byzantium", {0.775F, 0.34F}},
                                       {"Alexandria", {0.8F, 0.85F}},
                                       {"Antiochia", {0.935F, 0.59F}}}};

}  // namespace lanista::art
