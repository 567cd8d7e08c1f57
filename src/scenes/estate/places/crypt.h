#pragma once

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

struct Crypt {
  Object* root = nullptr;
  Placement monk;
  Placement visitor;
  // Behind the crypt's door, where paths lead but the player can neither go nor see.
  Placement expeditionWait;
};

Crypt BuildCrypt(Object& parent);

}  // namespace lanista::scenes
