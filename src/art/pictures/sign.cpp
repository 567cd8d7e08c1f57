/*
 * Draws layered signs and laurel wreaths on a canvas, scaling paths from the 24-unit square to the
 * size asked for.
 */
#include "art/pictures/sign.h"

namespace lanista::art {

void DrawSign(Canvas& canvas, const Sign& sign, Vec2 center, float size, float outline) {
  const float scale = std::abs(size) / Path::kSignSize;
  std::vector<Path> paths;
  for (const SignLayer& layer : sign) {
    const Path centered = Path(layer.path).Moved(Vec2(-Path::kSignSize / 2));
    paths.push_back(centered.Scaled({std::copysign(scale, size), scale}).Moved(center));
    // All outlines are laid down before any layer is painted, so the layers share one border and
    // no outline cuts across a neighbour. Twice the outline is added because a stroke spreads to
    // both sides.
    canvas.Stroke(paths.back(), (layer.width + 2 * outline) * scale, kOutline);
  }
  for (size_t i = 0; i < sign.size(); ++i) {
    const Paint paint = sign[i].color == kOutline ? kOutline : Lit(sign[i].color);
    if (sign[i].width > 0) {
      canvas.Stroke(paths[i], sign[i].width * scale, paint);
    } else {
      canvas.Fill(paths[i], paint);
    }
  }
}

void DrawWreath(Canvas& canvas, Vec2 center, float radius, float sweep, Color color) {
  constexpr float kDegreesPerPair = 13;
  const Path leaf = Path("M0 0 Q4 -3 10 0 Q4 3 0 0").Scaled(Vec2(radius / 34));
  for (const float side : {-1.0F, 1.0F}) {
    // Pairs run from the tip down to the foot of the wreath: a sweep of 74 gives six, at 74, 61,
    // 48, 35, 22 and 9 degrees.
    for (float angle = sweep; angle > 0; angle -= kDegreesPerPair) {
      for (const float splay : {-34.0F, 20.0F}) {
        const Path placed =
            leaf.Turned(splay).Moved({0, radius}).Turned(-angle).Scaled({side, 1}).Moved(center);
        canvas.Stroke(placed, radius / 45, kOutline.WithAlpha(0.7F));
        canvas.Fill(placed, Lit(color));
      }
    }
  }
}

}  // namespace lanista::art
