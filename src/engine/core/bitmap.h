#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace lanista {

// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear)
      : width(width), height(height), pixels(size_t(width) * height, fill) {}

  Color& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  Color At(int x, int y) const { return pixels[size_t(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
  // Raised by whoever changes the pixels after the first draw, so that they are uploaded again.
  uint32_t revision = 0;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace lanista
