#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/style.h"
#include "engine/ui/ui_transform.h"

namespace lanista {

class Atlas;
class Sprite;
class TextBlock;

// Turns a widget's shapes, given in its own units, into smooth-edged triangles.
class Painter {
 public:
  Painter(UiDrawList& list, Atlas& atlas, float pixelsPerUnit)
      : list_(list), atlas_(atlas), pixelsPerUnit_(pixelsPerUnit) {}

  void Begin(const UiTransform& transform, const Rect& clip, Color tint);
  void Multiply(Color tint) { tint_ = tint_ * tint; }

  void Plate(Rect rect, const Fill& fill);
  // A line with round ends through the points.
  void Stroke(std::initializer_list<Vec2> points, float width, Color color);
  void Picture(const Sprite& sprite, Rect rect);
  void Text(const TextBlock& text, Vec2 origin, const TextStyle& style);
  void BlurredScene(const Rect& rect);

  // Until ClearMask, only what lies on the side to which `inward` points is drawn.
  void Mask(Vec2 point, Vec2 inward);
  void ClearMask() { mask_.clear(); }

 private:
  using Corner = UiDrawList::Corner;
  struct HalfPlane {
    Vec2 point;
    Vec2 inward;
  };
  // A plate's outline, moved inwards and coloured from top to bottom.
  struct Contour {
    float inset;
    Color top;
    Color bottom = top;
  };

  void Use(const BitmapPtr& texture, bool blurredScene = false);
  void Triangle(const Corner& a, const Corner& b, const Corner& c);
  void Quad(const UiTransform& transform, const Rect& rect, const Rect& uv, Color color);
  Rect Snapped(const Rect& rect) const;
  // The scale at which glyphs and icons are rendered: exact at rest, and in a few steps while animated.
  float RasterScale() const;
  void Glyphs(const TextBlock& text, Vec2 origin, Color color);
  void Trace(const Rect& rect, float radius, const Contour& contour, std::vector<Corner>& corners) const;
  void Bands(const Rect& rect, float radius, std::initializer_list<Contour> inwards, bool solid);

  UiDrawList& list_;
  Atlas& atlas_;
  float pixelsPerUnit_;
  UiTransform transform_;
  Rect clip_;
  Color tint_;
  std::vector<HalfPlane> mask_;
  std::vector<Corner> outer_;
  std::vector<Corner> inner_;
};

}  // namespace lanista
