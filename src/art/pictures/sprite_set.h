#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace lanista::art {

// Sprite i is `paint(i)`, when it is first drawn.
inline std::vector<Sprite> SpriteSet(size_t count, Bitmap (*paint)(size_t index)) {
  std::vector<Sprite> sprites;
  for (size_t index = 0; index < count; ++index) sprites.emplace_back([=] { return paint(index); });
  return sprites;
}

}  // namespace lanista::art
