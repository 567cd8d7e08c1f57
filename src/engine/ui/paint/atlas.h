#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/ui/text/fonts.h"

namespace lanista {

// One texture for glyphs, plain colour and small sprites, so that a whole screen is a batch or two.
class Atlas {
 public:
  // The positions within a pixel at which a glyph can be drawn.
  static constexpr int kShifts = 3;
  static constexpr int kLargestSprite = 256;

  struct Entry {
    // In pixels.
    Rect area;
    Vec2 offset{0};
  };

  explicit Atlas(Fonts& fonts);

  // Each of these may start a new page, so read Page() afterwards.
  Entry OfGlyph(Glyph glyph, float pixelSize, int shift);
  // Averaged down by a whole factor, which keeps a small icon of a large picture from sparkling.
  Entry OfSprite(const BitmapPtr& bitmap, int reduction);

  const std::shared_ptr<Bitmap>& Page() const { return page_; }
  Vec2 WhiteUv() const { return Vec2(2.0F / float(page_->width)); }

 private:
  void StartPage(int side);
  Rect Insert(const Bitmap& picture, bool repeatEdges);

  Fonts& fonts_;
  std::shared_ptr<Bitmap> page_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
  std::unordered_map<uint64_t, Entry> glyphs_;
  std::map<std::tuple<BitmapPtr, uint32_t, int>, Entry> sprites_;
};

}  // namespace lanista
