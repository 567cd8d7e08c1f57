/*
 * Works on flat outlines held as lists of points: measures their area, cuts them into triangles,
 * shrinks them and thins out lines. Triangulate returns indices into the caller's outline, while
 * Inset and Simplify return new points. Inset keeps the number and order of points, so old and new
 * can be joined one to one.
 */
#include "art/kit/outline.h"

#include <algorithm>
#include <numeric>

namespace lanista::art {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The floor on the length turns a repeated point into a zero normal instead of a division by zero.
Vec2 InwardNormal(Vec2 edge) { return Vec2(-edge.y, edge.x) / std::max(glm::length(edge), 1e-9F); }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return glm::distance(point,
                       Lerp(from, to, glm::dot(point - from, along) / (glm::dot(along, along) + 1e-12F)));
}

bool IsEar(std::span<const Vec2> outline, Vec2 a, Vec2 b, Vec2 c) {
  // An ear turns left and holds no other point, its edges included. Points equal to a corner are
  // let through, since an outline may touch itself there.
  return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area / 2;
}

std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> outline) {
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<size_t, 3>> triangles;
  size_t misses = 0;
  for (size_t at = 0; left.size() >= 3; at %= left.size()) {
    const std::array corners{left[(at + left.size() - 1) % left.size()], left[at],
                             left[(at + 1) % left.size()]};
    // An outline that crosses itself may have no ear: after a full round any corner goes.
    if (misses > left.size() ||
        IsEar(outline, outline[corners[0]], outline[corners[1]], outline[corners[2]])) {
      // Each cut removes one corner, so n corners give n - 2 triangles and the loop ends.
      triangles.push_back(corners);
      left.erase(left.begin() + ptrdiff_t(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
  const size_t count = outline.size();
  std::vector<Vec2> inset(count);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = InwardNormal(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = InwardNormal(outline[(i + 1) % count] - outline[i]);
    // The mitre is capped, or a sharp tip would shoot out through the far side.
    inset[i] = outline[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.3F));
  }
  return inset;
}

std::vector<Vec2> Simplify(std::span<const Vec2> line, float tolerance) {
  size_t farthest = 0;
  float reach = tolerance;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    const float distance = DistanceToSegment(line[i], line.front(), line.back());
    if (distance <= reach) continue;
    reach = distance;
    farthest = i;
  }
  if (farthest == 0) return {line.front(), line.back()};
  std::vector<Vec2> simple = Simplify(line.first(farthest + 1), tolerance);
  const std::vector<Vec2> rest = Simplify(line.subspan(farthest), tolerance);
  // Both halves contain the split point, so the second copy is left out.
  simple.insert(simple.end(), rest.begin() + 1, rest.end());
  return simple;
}

}  // namespace lanista::art
