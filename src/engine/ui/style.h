#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/ui/layout.h"

namespace lanista {

// A rounded plate. A radius of half its size or more makes a pill or a disc.
struct Fill {
  Color color = kClear;
  // Makes a gradient from `color` at the top.
  std::optional<Color> bottom{};
  float radius = 0;
  float border = 0;
  Color borderColor = kClear;
  // How far a soft shadow, or a glow, reaches beyond the plate.
  float shadow = 0;
  Color shadowColor{0, 0, 0, 130};

  bool IsVisible() const { return color.a > 0 || bottom || border > 0; }
};

enum class Face : uint8_t { kRegular, kBold, kTitle };

struct TextStyle {
  float size = 16;
  Color color = kWhite;
  Face face = Face::kRegular;
  // Where the text sits in the label.
  Anchor align = anchor::kLeft;
  Color shadow = kClear;
  // Text that does not fit wraps, then shrinks as far as `minSize`, then is cut.
  bool wrap = true;
  float minSize = 12;
  // Wrapped lines are made as even as their number allows, so that no word is left alone on the last.
  bool balance = false;
};

}  // namespace lanista
