#pragma once

#include <functional>
#include <memory>

#include "engine/core/bitmap.h"

namespace lanista {

// A shared picture, cheap to copy. It is painted when first drawn, so a game with no screen never pays for
// it:
//   Sprite coin([] { return PaintCoin(); });
class Sprite {
 public:
  // A frame that stretches only in its middle: `pixels` at each edge are drawn `units` thick.
  struct Slice {
    float pixels;
    float units;
  };

  Sprite() = default;
  explicit Sprite(std::function<Bitmap()> paint, Slice slice = {});

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite& other) const { return source_ == other.source_; }
  // The sprite must not be empty.
  const BitmapPtr& Pixels() const;
  Slice GetSlice() const { return slice_; }

 private:
  struct Source;

  std::shared_ptr<Source> source_;
  Slice slice_{};
};

}  // namespace lanista
