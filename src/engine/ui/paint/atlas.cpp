/*
 * Packs images onto a square page in shelves, from left to right and then downwards, and remembers
 * where each glyph and sprite landed. When the page is full, a new one replaces it and both caches
 * are emptied, because their entries are positions on the old page. An entry therefore belongs to
 * the page that Page() returns right after the call that gave it.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>

namespace lanista {
namespace {

// Most screens fit on the first page; each new one is twice as wide, so a busy screen soon has room.
constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr Color kClearWhite{255, 255, 255, 0};

// Weighted by alpha, so that clear pixels do not darken the edges.
Color Average(const Bitmap& source, int left, int top, int side) {
  Vec4 sum{0};
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Color c = source.At(std::min(x, source.width - 1), std::min(y, source.height - 1));
      // The fourth component sums the alpha itself, which is the divisor for the colours below.
      sum += Vec4(c.r, c.g, c.b, 1) * float(c.a);
    }
  }
  if (sum.w == 0) return source.At(left, top);
  return {Color::Byte(sum.x / sum.w), Color::Byte(sum.y / sum.w), Color::Byte(sum.z / sum.w),
          Color::Byte(sum.w / float(side * side))};
}

Bitmap Reduced(const Bitmap& source, int by) {
  Bitmap small((source.width + by - 1) / by, (source.height + by - 1) / by);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) small.At(x, y) = Average(source, x * by, y * by, by);
  }
  return small;
}

}  // namespace

Atlas::Atlas(Fonts& fonts) : fonts_(fonts) { StartPage(kFirstSide); }

// The old page lives on in the draw list that still uses it.
void Atlas::StartPage(int side) {
  page_ = std::make_shared<Bitmap>(side, side, kClearWhite);
  cursor_ = {0, 0};
  shelfHeight_ = 0;
  glyphs_.clear();
  sprites_.clear();
  // The white block goes in first and covers pixels 1 to 3 both ways, so WhiteUv() can point at
  // its middle, pixel 2.
  Insert(Bitmap(2, 2, kWhite), true);
}

Rect Atlas::Insert(const Bitmap& picture, bool repeatEdges) {
  const glm::ivec2 padded{picture.width + 2, picture.height + 2};
  if (cursor_.x + padded.x > page_->width) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (cursor_.y + padded.y > page_->height) StartPage(std::min(page_->width * 2, kLargestSide));

  const glm::ivec2 at = cursor_ + 1;
  // A sprite's edge pixels are repeated around it, so that sampling just past the edge finds its
  // own colour; a glyph's rim stays clear.
  const int rim = repeatEdges ? 1 : 0;
  for (int y = -rim; y < picture.height + rim; ++y) {
    for (int x = -rim; x < picture.width + rim; ++x) {
      page_->At(at.x + x, at.y + y) =
          picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
  ++page_->revision;
  cursor_.x += padded.x;
  shelfHeight_ = std::max(shelfHeight_, padded.y);
  return {at, Vec2(picture.width, picture.height)};
}

Atlas::Entry Atlas::OfGlyph(Glyph glyph, float pixelSize, int shift) {
  const auto quarters = uint64_t(std::lround(pixelSize * 4));
  // Sizes are rounded to quarter pixels: 13.1 becomes 52 quarters and is rendered at 13. The parts
  // stay apart only while the index is below 65536 and the font below 256.
  const uint64_t key = quarters << 32 | uint64_t(shift) << 24 | uint64_t(glyph.font) << 16 | glyph.index;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const GlyphImage image = fonts_.Render(glyph, float(quarters) / 4, float(shift) / kShifts);
  const Entry entry{Insert(image.pixels, false), image.offset};
  // Stored only after Insert, which may have emptied the cache.
  return glyphs_[key] = entry;
}

Atlas::Entry Atlas::OfSprite(const BitmapPtr& bitmap, int reduction) {
  const std::tuple key{bitmap, bitmap->revision, reduction};
  if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;

  Entry entry{Insert(Reduced(*bitmap, reduction), true)};
  // Reduced rounds its size up, but the area keeps the exact one: 5 pixels halved give 2.5 and not
  // 3, so the picture is not stretched.
  entry.area.size = Vec2(bitmap->width, bitmap->height) / float(reduction);
  return sprites_[key] = entry;
}

}  // namespace lanista
