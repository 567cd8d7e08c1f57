#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace lanista {

// One frame of UI as the renderer takes it: textured triangles in screen pixels, back to front.
struct UiDrawList {
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  struct Batch {
    // Multiplied by the corners' colour. None is plain white.
    BitmapPtr texture;
    // Shows the blurred 3D view in place of a texture.
    bool blurredScene = false;
    Rect clip;
    uint32_t firstCorner = 0;
    uint32_t cornerCount = 0;
  };

  // Three to a triangle.
  std::vector<Corner> corners;
  std::vector<Batch> batches;
};

}  // namespace lanista
