#pragma once

#include "art/landmarks/market.h"

namespace lanista::art {

// What tells one stall from another.
struct Wares {
  const char* name;
  const char* sign;
  Color color;
  // The pen is in the middle of the counter's top. None leaves it bare, for the game to lay out.
  void (*onCounter)(const Pen&);
  // The pen is on the ground before the back wall.
  void (*atBack)(const Pen&);
};

const Wares& WaresOf(Trade trade);

}  // namespace lanista::art
