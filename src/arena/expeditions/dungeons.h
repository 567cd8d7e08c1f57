#pragma once

#include <array>

#include "foundation/text/text.h"

namespace lanista {

struct Dungeon {
  // In English it is also the key that a gladiator carries while he is away.
  Text name;
  int lowestLevel;
  Text refusal;
};

// In the slider's order.
constexpr std::array<Dungeon, 5> kDungeons{{
    {"novice"_t, 3, "Gladiator has to be level 3 and above"_t},
    {"easy"_t, 5, "Gladiator has to be level 5 and above"_t},
    {"medium"_t, 7, "Gladiator has to be level 7 and above"_t},
    {"underground"_t, 9, "Gladiator has to be level 9 and above"_t},
    {"hell"_t, 12, "Gladiator has to be level 12 and above"_t},
}};

constexpr const Dungeon* FindDungeon(std::string_view key) {
  for (const Dungeon& dungeon : kDungeons) {
    if (dungeon.name.english == key) return &dungeon;
  }
  return nullptr;
}

}  // namespace lanista
