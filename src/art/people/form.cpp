/*
 * Turns stacks of cross-sections into faceted surfaces and draws bands of them. Draw goes through
 * the levels of detail, and DrawLevel splits a wrap into facets by angle, cuts those at the
 * section heights, and sends every corner through PointAt to reach its place in space. Until that
 * last step a corner is an (angle, height, puff) triple, so cutting and blending happen on the
 * unrolled surface. Paint and On use the same mapping at the near level, which lets painted
 * patches and attached objects sit on the surface that was drawn there.
 */
#include "art/people/form.h"

#include <algorithm>

namespace lanista::art {
namespace {

// Indexed by level, so the order has to match the bits that Includes tests.
constexpr std::array<Detail, kLodCount> kLevelOnly{Detail::kNearOnly, Detail::kMiddleOnly, Detail::kFarOnly};

bool Includes(Detail detail, size_t level) { return int(detail) >> level & 1; }

// Needs at least two sections at rising heights, since it divides by the gap between neighbours. A
// height beyond either end is extrapolated from the nearest pair.
Form::Section SectionAt(const std::vector<Form::Section>& sections, float y) {
  size_t upper = 1;
  while (upper + 1 < sections.size() && sections[upper].y < y) ++upper;
  const Form::Section& a = sections[upper - 1];
  const Form::Section& b = sections[upper];
  const float t = (y - a.y) / (b.y - a.y);
  return {y, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.front, b.front, t), Lerp(a.back, b.back, t),
          Lerp(a.x, b.x, t)};
}

// Corners on a form's surface, each as (angle, height, puff).
using Patch = std::vector<Vec3>;

// The part of a patch that is above a height when `side` is 1, or below it when -1.
Patch Keep(const Patch& patch, float y, float side) {
  // Walks the outline, keeping corners on the wanted side and adding one wherever an edge crosses.
  // From height 0.98 to 1.04 with the cut at 1, `here` is -0.02 and `there` 0.04, so the new
  // corner lies a third of the way along. Angle and puff are blended too.
  Patch kept;
  bool any = false;
  for (size_t i = 0; i < patch.size(); ++i) {
    const Vec3 next = patch[(i + 1) % patch.size()];
    const float here = (patch[i].y - y) * side;
    const float there = (next.y - y) * side;
    any |= here > 1e-4F;
    if (here >= 0) kept.push_back(patch[i]);
    if (here * there < 0) kept.push_back(Lerp(patch[i], next, here / (here - there)));
  }
  // A patch that merely touches the cut, within 1e-4, counts as empty and leaves no sliver.
  return any ? kept : Patch{};
}

// The ends of an arc and the corners that lie between them.
std::vector<float> AnglesWithin(Vec2 arc, int sides) {
  const float step = 360.F / float(sides);
  std::vector<float> angles{arc.x};
  // The margins skip a corner that nearly coincides with an end of the arc. With 12 sides, 25 to
  // 36 gives 25, 30, 36, but a start at 29.8 goes straight on to 60.
  for (float corner = std::floor(arc.x / step + 1.01F); corner * step < arc.y - 0.5F; ++corner) {
    angles.push_back(corner * step);
  }
  angles.push_back(arc.y);
  return angles;
}

}  // namespace

Edge::Edge(float front, float side, float back)
    : heights{front, Lerp(front, side, 0.3F), Lerp(front, side, 0.75F),
              side,  Lerp(back, side, 0.75F), Lerp(back, side, 0.3F),
              back} {}

Edge Edge::Tilted(float by) const {
  Edge tilted = *this;
  tilted.tilt = by;
  return tilted;
}

float Edge::At(float angle) const {
  // The remainder folds any angle into -180 to 180 and the absolute value makes both sides alike;
  // the tilt alone uses the signed angle. The index stops one short of the end, so 180 degrees
  // blends fully into the last height.
  const float steps = std::abs(std::remainder(angle, 360.F)) / 30;
  const size_t index = std::min(size_t(steps), heights.size() - 2);
  return Lerp(heights[index], heights[index + 1], steps - float(index)) + tilt * std::sin(Radians(angle));
}

Form::Form(const std::vector<Section>& sections, std::array<int, kLodCount> sides, float squareness)
    : sides_(sides), squareness_(squareness) {
  for (size_t level = 0; level < kLodCount; ++level) {
    for (const Section& section : sections) {
      // Compares addresses, so the loop has to go by reference; a copy would match neither end.
      const bool end = &section == &sections.front() || &section == &sections.back();
      if (end || Includes(section.detail, level)) sections_[level].push_back(section);
    }
  }
}

Vec3 Form::PointAt(size_t level, float angle, float y, float puff) const {
  const std::vector<Section>& sections = sections_[level];
  const Section section = SectionAt(sections, y);
  const float step = 360.F / float(sides_[level]);
  const auto corner = [&](float index) {
    const Vec2 round(std::sin(Radians(index * step)), std::cos(Radians(index * step)));
    // Pushes the corner towards the unit square. At 45 degrees the full factor is 1.414, and a
    // squareness of 0.25 gives 1.10; at 0 and 90 it stays 1.
    return round * Lerp(1.F, 1 / std::max(std::abs(round.x), std::abs(round.y)), squareness_);
  };
  const float before = std::floor(angle / step);
  // Blends along the straight chord between two corners, so a point at any angle lies on the flat
  // facet and not on the ideal curve.
  const Vec2 out = Lerp(corner(before), corner(before + 1), angle / step - before);

  // Where the form closes in towards its top, the puff lifts as well as widens.
  const Section& last = sections.back();
  // Applies over the last 0.06 of a form that ends in a point. Halfway, the puff widens by 0.875
  // of itself and lifts by 0.5; at the tip it only lifts.
  const float closing = last.halfWidth < 0.01F ? Clamp01(1 - (last.y - y) / 0.06F) : 0;
  const float wider = puff * (1 - closing * closing * closing);
  // The floor of 0 stops a deep hem at the axis, which is how Wrap::kClosed shuts an opening
  // instead of turning it inside out.
  const Vec2 reach = out * glm::max(Vec2(section.halfWidth, (section.front - section.back) / 2) + wider, 0.F);
  return {section.x + reach.x, y + puff * closing, (section.front + section.back) / 2 + reach.y};
}

void Form::Draw(const Pen& pen, const Wrap& wrap) const {
  for (size_t level = 0; level < kLodCount; ++level) {
    if (Includes(wrap.detail, level)) DrawLevel(pen.Only(kLevelOnly[level]), wrap, level);
  }
}

void Form::DrawLevel(const Pen& pen, const Wrap& wrap, size_t level) const {
  const std::vector<Section>& sections = sections_[level];
  const auto low = [&](float angle) { return Vec3(angle, wrap.from.At(angle), wrap.puff + wrap.flare); };
  // Where the upper edge dips below the lower one, the strip shrinks to no height rather than
  // folding over.
  const auto high = [&](float angle) {
    return Vec3(angle, std::max(wrap.from.At(angle), wrap.to.At(angle)), wrap.puff);
  };
  const auto draw = [&](const Pen& facet, Patch patch) {
    for (Vec3& corner : patch) corner = PointAt(level, corner.x, corner.y, corner.z);
    if (wrap.inward) std::ranges::reverse(patch);
    facet.Face(patch);
  };
  // The depth comes off the puff, so the lip runs inwards from the edge.
  const auto lip = [&](const Pen& facet, Vec3 a, Vec3 b, float depth) {
    if (level == 0 && depth > 0) draw(facet, {a, a - kForward * depth, b - kForward * depth, b});
  };

  const std::vector<float> angles = AnglesWithin(wrap.arc, sides_[level]);
  for (size_t i = 1; i < angles.size(); ++i) {
    const Pen facet = i % 2 ? pen : pen.Colored(pen.Ink().Shaded(wrap.pleat));
    const Patch strip{low(angles[i - 1]), low(angles[i]), high(angles[i]), high(angles[i - 1])};
    // Cut at every section, so that even a slanting strap lies flat on the surface.
    for (size_t row = 1; row < sections.size(); ++row) {
      // Anything below the first section or above the last is dropped here.
      draw(facet, Keep(Keep(strip, sections[row - 1].y, 1), sections[row].y, -1));
    }
    lip(facet.Colored(facet.Ink().Shaded(0.7F)), strip[0], strip[1], wrap.hem);
    lip(facet, strip[2], strip[3], wrap.collar);
  }
}

void Form::Paint(const Pen& pen, const std::vector<Vec2>& corners, float lift) const {
  std::vector<Vec3> points;
  float turn = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % corners.size()];
    // Twice the signed area of the outline. Its sign gives the winding, so callers may list
    // corners in either order and the face still points outwards.
    turn += corners[i].x * next.y - corners[i].y * next.x;
    points.push_back(Point(corners[i].x, corners[i].y, lift));
  }
  if (turn < 0) std::ranges::reverse(points);
  pen.Only(Detail::kNearOnly).Grain(0).Face(points);
}

Pen Form::On(const Pen& pen, float angle, float y, float puff) const {
  // Taken over a short span each way, so the direction is a blend of neighbouring facets. Across
  // times along points out of the surface.
  const Vec3 across = Point(angle + 5, y, puff) - Point(angle - 5, y, puff);
  const Vec3 along = Point(angle, y + 0.01F, puff) - Point(angle, y - 0.01F, puff);
  return pen.At(Point(angle, y, puff))
      .Rotated(LookRotation(Normalized(glm::cross(across, along)), Normalized(along)));
}

}  // namespace lanista::art
