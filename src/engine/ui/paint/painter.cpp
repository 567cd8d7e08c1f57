/*
 * Turns pictures, text and the blurred scene into textured triangles at the end of a shared draw
 * list. Begin sets the transform, clip and tint for the calls that follow. Each of these then
 * names its texture through Use, which continues the last batch or opens another, and sends its
 * corners through Quad and Triangle, where the mask cuts them. Use must come before the triangles,
 * and after any atlas lookup, since a lookup can replace the page.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_block.h"

namespace lanista {
namespace {

constexpr float kLargestGlyphPixels = 300;

using Corner = UiDrawList::Corner;

Corner Between(const Corner& a, const Corner& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Mix(a.color, b.color, t)};
}

// Walks the edges, keeps the corners on the inner side and adds one where an edge crosses the
// line: from depth 3 to depth -1 that is at 3 / 4 of the way. A polygon wholly outside comes back
// empty.
std::vector<Corner> Clipped(const std::vector<Corner>& polygon, Vec2 point, Vec2 inward) {
  std::vector<Corner> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = glm::dot(from.position - point, inward);
    const float toDepth = glm::dot(to.position - point, inward);
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

// Atlas pages are square, so the width serves for both axes.
Rect UvOf(const Rect& area, const Bitmap& page) {
  return {area.position / float(page.width), area.size / float(page.width)};
}

// One of the nine parts of a rectangle that has a frame of that thickness.
Rect Ninth(const Rect& rect, Vec2 frame, int part) {
  // Part 5, for example, is column 2 of row 1: the middle of the right edge.
  const Vec2 lines[] = {rect.position, rect.position + frame, rect.End() - frame, rect.End()};
  const Vec2 start{lines[part % 3].x, lines[part / 3].y};
  return {start, Vec2(lines[part % 3 + 1].x, lines[part / 3 + 1].y) - start};
}

}  // namespace

void Painter::Begin(const UiTransform& transform, const Rect& clip, Color tint) {
  transform_ = transform;
  clip_ = clip;
  tint_ = tint;
  ClearMask();
}

void Painter::Mask(Vec2 point, Vec2 inward) {
  // A direction must not be moved, so the origin is taken off again. The mask is kept in
  // transformed coordinates, the ones Triangle clips in.
  mask_.push_back({transform_(point), transform_(inward) - transform_.origin});
}

void Painter::Use(const BitmapPtr& texture, bool blurredScene) {
  if (!list_.batches.empty()) {
    const UiDrawList::Batch& last = list_.batches.back();
    // Only the last batch may be continued; adding to an earlier one would change what is drawn
    // over what.
    if (last.texture == texture && last.blurredScene == blurredScene && last.clip == clip_) return;
  }
  list_.batches.push_back({texture, blurredScene, clip_, uint32_t(list_.corners.size())});
}

void Painter::Triangle(const Corner& a, const Corner& b, const Corner& c) {
  std::vector<Corner>& corners = list_.corners;
  if (mask_.empty()) {
    corners.push_back(a);
    corners.push_back(b);
    corners.push_back(c);
  } else {
    std::vector<Corner> polygon{a, b, c};
    for (const HalfPlane& side : mask_) polygon = Clipped(polygon, side.point, side.inward);
    // Clipping leaves a convex polygon, which is cut into a fan from its first corner. Fewer than
    // three corners draw nothing.
    for (size_t i = 2; i < polygon.size(); ++i) {
      corners.push_back(polygon[0]);
      corners.push_back(polygon[i - 1]);
      corners.push_back(polygon[i]);
    }
  }
  UiDrawList::Batch& batch = list_.batches.back();
  batch.cornerCount = uint32_t(list_.corners.size()) - batch.firstCorner;
}

void Painter::Quad(const UiTransform& transform, const Rect& rect, const Rect& uv, Color color) {
  const auto at = [&](float x, float y) {
    return Corner{transform(rect.position + rect.size * Vec2(x, y)), uv.position + uv.size * Vec2(x, y),
                  color};
  };
  Triangle(at(0, 0), at(1, 0), at(1, 1));
  Triangle(at(0, 0), at(1, 1), at(0, 1));
}

Rect Painter::Snapped(const Rect& rect) const {
  if (!transform_.IsUpright()) return rect;
  // Both ends are rounded, rather than the size, so rectangles that share an edge still share it
  // afterwards.
  const Vec2 start = transform_.Inverse(glm::round(transform_(rect.position)));
  return {start, transform_.Inverse(glm::round(transform_(rect.End()))) - start};
}

float Painter::RasterScale() const {
  // Steps by factors of the square root of two from the scale at rest. A relative scale of 1 or
  // 1.1 gives 1, while 1.2 already gives 1.41.
  return pixelsPerUnit_ * std::exp2(std::ceil(std::log2(transform_.Scale() / pixelsPerUnit_) * 2 - 0.3F) / 2);
}

void Painter::Picture(const Sprite& sprite, Rect rect) {
  const BitmapPtr& bitmap = sprite.Pixels();
  if (bitmap->pixels.empty() || rect.size.x <= 0 || rect.size.y <= 0) return;
  rect = Snapped(rect);
  const Vec2 pixels(bitmap->width, bitmap->height);
  const Sprite::Slice slice = sprite.GetSlice();

  // Bitmap pixels per unit; for a sliced sprite the frame sets it, as the middle may stretch
  // freely.
  const Vec2 density = slice.pixels > 0 ? Vec2(slice.pixels / slice.units) : pixels / rect.size;
  // The 0.3 makes it round up early: at 1.8 bitmap pixels for each rendered pixel the picture is
  // halved, at 1.5 it is left whole.
  const int reduction =
      Truncate(std::clamp(std::min(density.x, density.y) / RasterScale() + 0.3F, 1.0F, 64.0F));
  Rect uv{Vec2(0), Vec2(1)};
  if (std::max(bitmap->width, bitmap->height) <= Atlas::kLargestSprite * reduction) {
    const Rect area = atlas_.OfSprite(bitmap, reduction).area;
    uv = UvOf(area, *atlas_.Page());
    Use(atlas_.Page());
  } else {
    Use(bitmap);
  }

  if (slice.pixels <= 0) return Quad(transform_, rect, uv, tint_);
  // At most half the rectangle, so that opposite corners never overlap.
  const Vec2 frame = glm::min(Vec2(slice.units), rect.size * 0.5F);
  for (int part = 0; part < 9; ++part)
    Quad(transform_, Ninth(rect, frame, part), Ninth(uv, uv.size * slice.pixels / pixels, part), tint_);
}

void Painter::Text(const TextBlock& text, Vec2 origin, const TextStyle& style) {
  if (style.shadow.a > 0) {
    // One pixel for every 18 of text size, and at least one: text 36 pixels high gets a shadow 2
    // pixels away.
    const float pixels = std::max(1.0F, std::round(text.FittedSize() * transform_.Scale() / 18));
    Glyphs(text, origin + pixels / transform_.Scale(), style.shadow * tint_);
  }
  Glyphs(text, origin, style.color * tint_);
}

void Painter::Glyphs(const TextBlock& text, Vec2 origin, Color color) {
  // Beyond the largest glyph size the scale stops growing, and the quads enlarge the glyphs
  // instead.
  const float scale = std::min(RasterScale(), kLargestGlyphPixels / text.FittedSize());
  // Text at rest is put on the pixel grid, to a third of a pixel across.
  const bool crisp =
      transform_.IsUpright() && std::abs(transform_.x.x - scale) + std::abs(transform_.y.y - scale) < 1e-3F;
  for (const auto& [glyph, pen] : text.Glyphs()) {
    UiTransform place{transform_.x / scale, transform_.y / scale, transform_(origin + pen)};
    int shift = 0;
    if (crisp) {
      const float left = std::floor(place.origin.x);
      // A pen at 10.5 gives shift 1. The limit catches a fraction so near 1 that the product
      // rounds up to kShifts.
      shift = std::min(int((place.origin.x - left) * Atlas::kShifts), Atlas::kShifts - 1);
      place = {.origin = {left, std::round(place.origin.y)}};
    }
    const Atlas::Entry entry = atlas_.OfGlyph(glyph, text.FittedSize() * scale, shift);
    Use(atlas_.Page());
    // Quad and area grow by the same half pixel, so the glyph keeps its scale and its edge can
    // fade into the clear rim.
    Quad(place, Inflated({entry.offset, entry.area.size}, 0.5F),
         UvOf(Inflated(entry.area, 0.5F), *atlas_.Page()), color);
  }
}

void Painter::BlurredScene(const Rect& rect) {
  Use(nullptr, true);
  Quad(transform_, rect, {Vec2(0), Vec2(1)}, tint_);
}

}  // namespace lanista
