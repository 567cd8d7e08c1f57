#pragma once

#include <utility>

#include "engine/core/bitmap.h"
#include "engine/render/render_scene.h"

namespace lanista {

// A picture centred on its object. It reads the right way round for someone the object faces.
class WorldSprite : public Rendered<WorldSprite> {
 public:
  explicit WorldSprite(BitmapPtr picture = nullptr, Vec2 size = Vec2(1))
      : picture(std::move(picture)), size(size) {}

  // None is a soft round spot.
  BitmapPtr picture;
  // In metres.
  Vec2 size;
  Color tint = kWhite;
  // A glow adds its light to what lies behind it. Anything else is lit like a wall.
  bool glows = false;
  // Drawn square to the view, whichever way its object is turned.
  bool facesView = false;
};

}  // namespace lanista
