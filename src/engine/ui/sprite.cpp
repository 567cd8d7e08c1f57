/*
 * Paints a bitmap at the first call of Pixels and keeps it in a source that all copies of the
 * sprite share.
 */
#include "engine/ui/sprite.h"

namespace lanista {

struct Sprite::Source {
  std::function<Bitmap()> paint;
  BitmapPtr bitmap;
};

Sprite::Sprite(std::function<Bitmap()> paint, Slice slice)
    : source_(std::make_shared<Source>(Source{.paint = std::move(paint)})), slice_(slice) {}

const BitmapPtr& Sprite::Pixels() const {
  if (!source_->bitmap) source_->bitmap = std::make_shared<Bitmap>(source_->paint());
  return source_->bitmap;
}

}  // namespace lanista
