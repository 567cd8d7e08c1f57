/*
 * Builds plates and lines out of nested rounded outlines, whose outermost colour is clear so that
 * edges fade smoothly. Plate draws its shadow, body and border in that order, each as one call to
 * Bands. Bands has Trace compute each outline and fills the strip between neighbours with
 * triangles, using inner_ and outer_ as scratch space. Stroke draws each piece of a line as a
 * plate under a turned transform.
 */
#include <algorithm>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"

namespace lanista {
namespace {

Color Faded(Color color, float by) { return {color.r, color.g, color.b, Color::Byte(color.a * by)}; }

}  // namespace

// Every contour of one plate has the same number of corners, so that neighbours can be stitched together.
void Painter::Trace(const Rect& rect, float radius, const Contour& contour,
                    std::vector<Corner>& corners) const {
  // Depends on the plate's radius and not on the inset, so the corner count is the same for each
  // contour. A radius of 16 pixels gives 6 segments.
  const int segments = std::clamp(Truncate(std::sqrt(radius * transform_.Scale()) * 1.3F + 1), 1, 20);
  const float stepCos = std::cos(kPi / 2 / float(segments));
  const float stepSin = std::sin(kPi / 2 / float(segments));
  const float reach = std::max(radius - contour.inset, 0.0F);
  // The straight part shrinks only once the inset exceeds the radius. A width of 100 with radius
  // 10 and inset 2 gives 40 here and a reach of 8, which ends 2 inside the edge.
  const Vec2 half = glm::max(rect.size * 0.5F - contour.inset - reach, Vec2(0));
  const Color top = contour.top * tint_;
  const Color bottom = contour.bottom * tint_;

  corners.clear();
  for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    // Each quarter turn ends in the direction in which the next corner begins, so the outline runs
    // round without a break.
    Vec2 outward = side.x == side.y ? Vec2(side.x, 0) : Vec2(0, side.y);
    for (int i = 0; i <= segments; ++i) {
      const Vec2 point = rect.Center() + half * side + outward * reach;
      const Color color =
          top == bottom ? top : Mix(top, bottom, Clamp01((point.y - rect.position.y) / rect.size.y));
      corners.push_back({transform_(point), atlas_.WhiteUv(), color});
      outward = {outward.x * stepCos - outward.y * stepSin, outward.x * stepSin + outward.y * stepCos};
    }
  }
}

void Painter::Bands(const Rect& rect, float radius, std::initializer_list<Contour> inwards, bool solid) {
  Use(atlas_.Page());
  inner_.clear();
  for (const Contour& contour : inwards) {
    // On the first pass this leaves outer_ empty, so nothing is stitched until there are two
    // contours.
    outer_.swap(inner_);
    Trace(rect, radius, contour, inner_);
    for (size_t i = 0; i < outer_.size(); ++i) {
      const size_t next = (i + 1) % outer_.size();
      Triangle(outer_[i], outer_[next], inner_[next]);
      Triangle(outer_[i], inner_[next], inner_[i]);
    }
  }
  for (size_t i = 2; solid && i < inner_.size(); ++i) Triangle(inner_[0], inner_[i - 1], inner_[i]);
}

void Painter::Plate(Rect rect, const Fill& fill) {
  if (!fill.IsVisible() && fill.shadow <= 0) return;
  rect = Snapped(rect);
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  // Capped at half the shorter side, which turns an overlarge radius into round ends; Stroke
  // relies on this.
  const float radius = std::min({fill.radius, rect.size.x / 2, rect.size.y / 2});
  const float pixel = 1 / transform_.Scale();
  // An edge fades over one pixel, half of it on each side.
  const float soft = pixel / 2;
  const Color bottom = fill.bottom.value_or(fill.color);

  if (fill.shadow > 0) {
    // The shadow is not solid: its middle stays empty, so it does not show through a translucent
    // body.
    const Color shade = fill.shadowColor;
    Bands(rect, radius,
          {{-fill.shadow, Faded(shade, 0)}, {-fill.shadow * 0.45F, Faded(shade, 0.3F)}, {soft, shade}},
          false);
  }
  if (fill.color.a > 0 || bottom.a > 0) {
    // Under an opaque border the body starts half a pixel further in, so that its colour does not
    // fringe the outside.
    const float edge = fill.border > 0 && fill.borderColor.a == 255 ? pixel : soft;
    Bands(rect, radius, {{edge - pixel, Faded(fill.color, 0), Faded(bottom, 0)}, {edge, fill.color, bottom}},
          true);
  }
  if (fill.border > 0) {
    // A whole number of pixels, and at least one: a border of 1 unit at a scale of 1.25 is drawn 1
    // pixel wide.
    const float width = std::max(1.0F, std::round(fill.border / pixel)) * pixel;
    const Color rim = fill.borderColor;
    Bands(rect, radius,
          {{-soft, Faded(rim, 0)}, {soft, rim}, {width - soft, rim}, {width + soft, Faded(rim, 0)}}, false);
  }
}

void Painter::Stroke(std::initializer_list<Vec2> points, float width, Color color) {
  const UiTransform own = transform_;
  for (const Vec2* from = points.begin(); from + 1 < points.end(); ++from) {
    const float length = glm::distance(from[0], from[1]);
    const Vec2 along = (from[1] - from[0]) / length;
    // The x axis now runs along the piece from its first point. Plate reads transform_, so it is
    // replaced for each piece and put back at the end.
    transform_ = own * UiTransform{along, {-along.y, along.x}, *from};
    Plate(Inflated({Vec2(0), {length, 0}}, width / 2), {.color = color, .radius = width});
  }
  transform_ = own;
}

}  // namespace lanista
