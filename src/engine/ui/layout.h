#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Sizes are in UI units: the screen is at least 800 x 500 of them, and more along its longer side.
namespace lanista {

enum class Flow : uint8_t { kStack, kRow, kColumn, kGrid };
enum class Align : uint8_t { kAuto, kStart, kCenter, kEnd, kStretch };

struct Anchor {
  Align x = Align::kAuto;
  Align y = Align::kAuto;

  constexpr Align operator[](int axis) const { return axis == 0 ? x : y; }
  bool operator==(const Anchor&) const = default;
};

namespace anchor {
constexpr Anchor kTopLeft{Align::kStart, Align::kStart};
constexpr Anchor kTop{Align::kCenter, Align::kStart};
constexpr Anchor kTopRight{Align::kEnd, Align::kStart};
constexpr Anchor kLeft{Align::kStart, Align::kCenter};
constexpr Anchor kCenter{Align::kCenter, Align::kCenter};
constexpr Anchor kRight{Align::kEnd, Align::kCenter};
constexpr Anchor kBottomLeft{Align::kStart, Align::kEnd};
constexpr Anchor kBottom{Align::kCenter, Align::kEnd};
constexpr Anchor kBottomRight{Align::kEnd, Align::kEnd};
constexpr Anchor kFill{Align::kStretch, Align::kStretch};
}  // namespace anchor

// How far along the free room an alignment puts a thing.
constexpr float Fraction(Align align) {
  return align == Align::kStart ? 0 : (align == Align::kEnd ? 1 : 0.5F);
}
constexpr Vec2 Fraction(Anchor anchor) { return {Fraction(anchor.x), Fraction(anchor.y)}; }

struct Edges {
  constexpr Edges(float all = 0) : Edges(all, all) {}
  constexpr Edges(float x, float y) : Edges(x, y, x, y) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : before(left, top), after(right, bottom) {}

  Vec2 Total() const { return before + after; }
  bool operator==(const Edges&) const = default;

  Vec2 before;
  Vec2 after;
};

// How a widget arranges its children, and how it sits in its parent:
//   {.flow = Flow::kColumn, .padding = 12, .gap = 8, .size = {320, 0}, .anchor = anchor::kCenter}
// A widget takes the size of its content. When there is too little room the largest children give way first.
struct Layout {
  Flow flow = Flow::kStack;
  // Of a grid.
  int columns = 1;
  Edges padding{};
  float gap = 0;
  // Left alone, a stack stretches its children, a row packs them left and centres their heights, and a column
  // or grid packs them at the top and stretches their widths. kStretch along a row or column shares it
  // evenly.
  Anchor content{};

  // In these three, zero leaves that side free.
  Vec2 size{0};
  Vec2 minSize{0};
  Vec2 maxSize{0};
  // Its share of a row's or column's spare room.
  float grow = 0;
  // Overrides the parent's `content`. What cannot stretch, having a size, is centred.
  Anchor anchor{};
  Vec2 offset{0};
  // Out of the flow: anchored to the parent's outer edges, and not counted in its size.
  bool floating = false;
  // What it scales and turns about, 0 to 1 across and down.
  Vec2 pivot{0.5F};

  bool operator==(const Layout&) const = default;
};

// The room something needs along one axis.
struct Extent {
  float least = 0;
  float wanted = 0;
};

}  // namespace lanista
