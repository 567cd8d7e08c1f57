#pragma once

#include <vector>

#include "engine/core/bitmap.h"

namespace lanista {

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

// What the game asks of the screen, and what the screen is. The window and the renderer follow it.
class DisplaySettings {
 public:
  static constexpr int kQualityLevels = 6;

  // Set by the platform.
  Resolution screen{800, 500};
  std::vector<Resolution> resolutions{{800, 500}};
  // Whether the phone's controls are in use.
  bool touch = false;

  // Set by the game. The size of the 3D view; zero follows the window. The UI is always drawn at `screen`.
  Resolution viewSize;
  bool fullScreen = false;
  int quality = 3;
  // Hidden and held for mouse look.
  bool pointerCaptured = false;
  BitmapPtr pointerImage;
};

}  // namespace lanista
