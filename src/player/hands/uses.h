#pragma once

#include "player/hands/held_items.h"

namespace lanista {

// What a held thing does to a target. Using it uses it up.
struct Use {
  Held item;
  bool (*suits)(const Object& target);
  // The amount is drawn from `least` to just below `top`.
  int least;
  int top;
  void (*apply)(Object& target, int amount);
};

// None when the two do not go together, or there is no target.
const Use* UseFor(Held item, const Object* target);

}  // namespace lanista
