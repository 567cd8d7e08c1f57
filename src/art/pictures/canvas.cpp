/*
 * Paints paths into a bitmap through a shared coverage buffer. Fill and Stroke scale the path to
 * pixels and mark how much of each pixel it covers; PaintCovered then blends the paint in by that
 * amount and sets the buffer back to zero. It must reach every marked pixel, or one path would
 * leak into the next. Weather changes the bitmap directly, so whatever is painted after it does
 * not look aged.
 */
#include "art/pictures/canvas.h"

#include <algorithm>

#include "engine/core/random.h"

namespace lanista::art {
namespace {

constexpr int kScansPerRow = 4;

// The pixels that a rectangle touches.
struct PixelBox {
  // The end is exclusive: 2.3 to 5.1 gives 2 to 6. For a rectangle off the canvas the end does not
  // pass the beginning, so loops over the box do nothing.
  PixelBox(const Rect& rect, const Bitmap& bitmap)
      : begin(glm::max(glm::floor(rect.position), Vec2(0))),
        end(glm::min(glm::ceil(rect.End()), Vec2(bitmap.width, bitmap.height))) {}

  glm::ivec2 begin;
  glm::ivec2 end;
};

Rect Grown(const Rect& rect, float by) { return {rect.position - by, rect.size + 2 * by}; }

std::vector<float> Crossings(const std::vector<Vec2>& figure, float y) {
  std::vector<float> crossings;
  // Starting from the last point closes the figure, which must not be empty.
  Vec2 from = figure.back();
  for (const Vec2 to : figure) {
    // A point exactly on the line counts with one side only, so a corner is not counted twice.
    // Level edges are skipped, which also avoids dividing by zero.
    if ((from.y <= y) != (to.y <= y)) crossings.push_back(Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
    from = to;
  }
  std::ranges::sort(crossings);
  return crossings;
}

Color Over(Color under, Color over, float coverage) {
  const float weight = coverage * float(over.a) / 255;
  const float alpha = weight + float(under.a) / 255 * (1 - weight);
  // An opaque colour at half coverage over an empty pixel has weight and alpha 0.5, so the mix
  // takes all of the new colour and soft edges do not darken.
  return alpha > 0 ? Mix(under, over, weight / alpha).WithAlpha(alpha) : under;
}

}  // namespace

Canvas::Canvas(Vec2 size, float pixelsPerUnit)
    : scale_(pixelsPerUnit),
      bitmap_(int(std::lround(size.x * scale_)), int(std::lround(size.y * scale_))),
      coverage_(bitmap_.pixels.size()) {}

void Canvas::Fill(const Path& path, Paint paint) {
  const Path inPixels = path.Scaled(Vec2(scale_));
  for (const std::vector<Vec2>& figure : inPixels.figures) CoverInside(figure);
  PaintCovered(inPixels.Extent(), paint);
}

void Canvas::Stroke(const Path& path, float width, Paint paint) {
  const Path inPixels = path.Scaled(Vec2(scale_));
  const float radius = width * scale_ / 2;
  for (const std::vector<Vec2>& figure : inPixels.figures) {
    for (size_t i = 1; i < figure.size(); ++i) CoverLine(figure[i - 1], figure[i], radius);
  }
  // CoverLine reaches radius + 0.5, so this extent takes in all that it marked.
  PaintCovered(Grown(inPixels.Extent(), radius + 1), paint);
}

void Canvas::CoverInside(const std::vector<Vec2>& figure) {
  const PixelBox box(Path::Through(figure).Extent(), bitmap_);
  for (int scan = box.begin.y * kScansPerRow; scan < box.end.y * kScansPerRow; ++scan) {
    const std::vector<float> crossings = Crossings(figure, (float(scan) + 0.5F) / kScansPerRow);
    // A closed figure is crossed an even number of times, and the inside lies between the two of
    // each pair.
    for (size_t i = 1; i < crossings.size(); i += 2) {
      const float left = std::max(crossings[i - 1], 0.0F);
      const float right = std::min(crossings[i], float(bitmap_.width));
      for (int x = int(left); float(x) < right; ++x) {
        // Crossings at 2.25 and 4.5 add 0.75 / 4 to pixel 2, 1 / 4 to pixel 3 and 0.5 / 4 to pixel
        // 4.
        Coverage(x, scan / kScansPerRow) +=
            (std::min(right, float(x + 1)) - std::max(left, float(x))) / kScansPerRow;
      }
    }
  }
}

void Canvas::CoverLine(Vec2 from, Vec2 to, float radius) {
  const Vec2 along = to - from;
  // The minimum avoids dividing by zero for a segment without length, which comes out as a dot.
  const float lengthSquared = std::max(glm::dot(along, along), 1e-6F);
  const PixelBox box(Grown({glm::min(from, to), glm::abs(along)}, radius + 0.5F), bitmap_);
  for (int y = box.begin.y; y < box.end.y; ++y) {
    for (int x = box.begin.x; x < box.end.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5F - from;
      const float distance = glm::length(offset - along * Clamp01(glm::dot(offset, along) / lengthSquared));
      // With radius 2, a pixel centre 1.5 away gets 1, one 2 away 0.5 and one 2.5 away 0. The
      // larger value wins, so joints are not counted twice.
      Coverage(x, y) = std::max(Coverage(x, y), radius + 0.5F - distance);
    }
  }
}

void Canvas::PaintCovered(const Rect& extent, Paint paint) {
  const PixelBox box(Grown(extent, 1), bitmap_);
  for (int y = box.begin.y; y < box.end.y; ++y) {
    const Color color =
        Mix(paint.top, paint.bottom, Clamp01((float(y) - extent.position.y) / (extent.size.y + 1e-3F)));
    for (int x = box.begin.x; x < box.end.x; ++x) {
      float& coverage = Coverage(x, y);
      if (coverage > 0) bitmap_.At(x, y) = Over(bitmap_.At(x, y), color, std::min(coverage, 1.0F));
      coverage = 0;
    }
  }
}

void Canvas::Weather(uint64_t seed, float strength) {
  constexpr int kBlotches = 14;
  Rng rng(seed);
  float tones[kBlotches + 1][kBlotches + 1];
  for (auto& row : tones) {
    for (float& tone : row) tone = rng.Range(-0.3F, 0.3F);
  }
  const Vec2 size(bitmap_.width, bitmap_.height);
  for (int y = 0; y < bitmap_.height; ++y) {
    for (int x = 0; x < bitmap_.width; ++x) {
      const Vec2 place = Vec2(x, y) / size;
      // A place is below 1, so the cell is at most 13 and the next one still lies within the 15
      // tones.
      const glm::ivec2 cell(place * float(kBlotches));
      const Vec2 within = place * float(kBlotches) - Vec2(cell);
      const auto toneOf = [&](int row) { return Lerp(tones[row][cell.x], tones[row][cell.x + 1], within.x); };
      const float edge = 1 - SmoothStep(9 * std::min({place.x, place.y, 1 - place.x, 1 - place.y}));
      const float wear = Lerp(toneOf(cell.y), toneOf(cell.y + 1), within.y) + rng.Range(-0.12F, 0.12F) + edge;
      bitmap_.At(x, y) = bitmap_.At(x, y).Shaded(1 - strength * wear);
    }
  }
}

}  // namespace lanista::art
