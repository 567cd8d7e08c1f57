/*
 * Builds solid shapes from rings of points, which Skin joins into walls, or from single flat
 * faces, which go to Polygon. A shape gets a mask of detail levels from LevelsFor, then splits it
 * between a full version and plainer ones, so that no level is drawn twice. Cones, balls and rods
 * all end in Lathe, while extrusions and arches share Prism. Winding decides which way a face
 * looks, so the code either lays points out in a known order or measures the result and asks for a
 * reversal.
 */
#include <algorithm>

#include "art/kit/outline.h"
#include "art/kit/pen.h"

namespace lanista::art {
namespace {

// Bits for masking Levels. kNear (1) and kCoarse (6) share no bit and together make kAlways (7),
// so a shape split between them covers each of its levels once.
constexpr auto kNear = uint8_t(Detail::kNearOnly);
constexpr auto kFar = uint8_t(Detail::kFarOnly);
constexpr auto kCoarse = uint8_t(Detail::kFromMiddle);
// Anything rounder than this, in metres, shows its corners from afar and so keeps its sides.
constexpr float kLargeRadius = 2.5F;

// Two rings of four, the `from` ring first, in the same turning order that Revolve uses, so Skin
// can treat a box like any other stack of rings.
std::array<Vec3, 8> TaperCorners(Vec2 bottom, Vec2 top, float from, float to) {
  const Vec2 b = bottom / 2.0F;
  const Vec2 t = top / 2.0F;
  return {{{b.x, from, b.y},
           {b.x, from, -b.y},
           {-b.x, from, -b.y},
           {-b.x, from, b.y},
           {t.x, to, t.y},
           {t.x, to, -t.y},
           {-t.x, to, -t.y},
           {-t.x, to, t.y}}};
}

Quat Aimed(Vec3 direction) {
  direction = glm::normalize(direction);
  // An up vector parallel to the direction would leave the roll undefined, so nearly vertical
  // directions take one along Z instead. The direction must not be zero, which is why Rod and Beam
  // return early when their ends meet.
  return LookRotation(direction, std::abs(direction.y) > 0.999F ? Vec3(0, 0, -direction.y) : kUp);
}

int SidesAt(size_t level, int sides) {
  // Eight sides become 6 and then 4. The floor of four keeps round things from turning into prisms
  // of three sides, unless three were asked for.
  const std::array<int, kLodCount> fewer{sides, (sides * 2 + 2) / 3, (sides + 1) / 2};
  return std::max(fewer[level], std::min(sides, 4));
}

// Six times the volume that rings enclose; negative when they wind the other way.
float SignedVolume(std::span<const Vec3> points, size_t ringSize) {
  const auto cone = [&](size_t a, size_t b, size_t c) {
    return glm::dot(points[a] - points[0], glm::cross(points[b] - points[0], points[c] - points[0]));
  };
  const size_t last = points.size() - ringSize;
  float volume = 0;
  for (size_t a = 0; a < last; ++a) {
    // The next point of the same ring, wrapping at its end: with rings of 4, point 7 is followed
    // by 4.
    const size_t b = a - a % ringSize + (a + 1) % ringSize;
    volume += cone(a, b, b + ringSize) + cone(a, b + ringSize, a + ringSize);
  }
  // Only the last cap is added, because the first one contains points[0], the apex of every cone,
  // and so has no volume.
  for (size_t i = 2; i < ringSize; ++i) volume += cone(last, last + i - 1, last + i);
  return volume;
}

}  // namespace

void Pen::Box(Vec3 size, float bevel) const {
  size = glm::abs(size);
  Levels levels = LevelsFor(size);
  if (bevel > 0) {
    // Stopping at 0.49 of the thinnest side leaves a sliver of each flat face: a side of 0.1
    // allows 0.049 of its half of 0.05.
    BevelledBox(size / 2.0F, std::min(bevel, std::min({size.x, size.y, size.z}) * 0.49F), levels & kNear);
    levels &= kCoarse;
  }
  Skin(TaperCorners({size.x, size.z}, {size.x, size.z}, -size.y / 2, size.y / 2), 4, levels, kBothCaps);
}

void Pen::BevelledBox(Vec3 half, float bevel, Levels levels) const {
  // Each corner is cut into three points, one on each face that meets there.
  const auto point = [&](Vec3 corner, int face) {
    // The point stays at full reach along the axis of its own face and draws back by the bevel
    // along the other two. With a half size of 1 and a bevel of 0.1, corner (1, 1, 1) on face 0 is
    // (1, 0.9, 0.9).
    Vec3 reach = half - bevel;
    reach[face] = half[face];
    return corner * reach;
  };
  const auto outward = [&](std::initializer_list<Vec3> corners) {
    const Vec3* c = corners.begin();
    // The box is convex and centred on the origin, so a normal that points against its own corner
    // looks inward and the face must be reversed.
    Polygon({c, corners.size()}, levels, glm::dot(glm::cross(c[1] - c[0], c[2] - c[0]), c[0]) < 0);
  };
  // Taking the axes in turn gives 6 faces and 12 edge strips, each strip lying between the faces
  // of axes x and y and running along z.
  for (int x = 0; x < 3; ++x) {
    const int y = (x + 1) % 3;
    const int z = (x + 2) % 3;
    const auto at = [&](float a, float b, float c, int face) {
      Vec3 corner;
      corner[x] = a;
      corner[y] = b;
      corner[z] = c;
      return point(corner, face);
    };
    for (float a : {-1.0F, 1.0F}) {
      outward({at(a, -1, -1, x), at(a, 1, -1, x), at(a, 1, 1, x), at(a, -1, 1, x)});
      for (float b : {-1.0F, 1.0F})
        outward({at(a, b, -1, x), at(a, b, 1, x), at(a, b, 1, y), at(a, b, -1, y)});
    }
  }
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    outward({point(corner, 0), point(corner, 1), point(corner, 2)});
  }
}

void Pen::Taper(Vec2 bottom, Vec2 top, float height) const {
  const Vec2 widest = glm::max(bottom, top);
  // A negative height puts the second ring below the first, which turns the winding inside out.
  Skin(TaperCorners(bottom, top, 0, height), 4, LevelsFor({widest.x, height, widest.y}), kBothCaps,
       height < 0);
}

void Pen::Cone(float bottomRadius, float topRadius, float height, int sides) const {
  Lathe({{bottomRadius, 0}, {topRadius, height}}, sides);
}

void Pen::Ball(Vec3 radii, int sides) const {
  // Eight sides give 4 bands, with profile points at 0, 45, 90, 135 and 180 degrees from the
  // bottom pole.
  const int bands = std::max(3, (sides + 1) / 2);
  std::vector<Vec2> profile{{0, -1}};
  for (int i = 1; i < bands; ++i) {
    const float angle = kPi * float(i) / float(bands);
    profile.emplace_back(std::sin(angle), -std::cos(angle));
  }
  profile.emplace_back(0, 1);
  Scaled(radii).Lathe(profile, sides);
}

void Pen::Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) const {
  if (from == to) return;
  // Aimed turns Z toward the target, but a cone grows along Y, so the quarter turn about X comes
  // first to lay it along Z.
  At(from).Rotated(Aimed(to - from) * Euler(90, 0, 0)).Cone(fromRadius, toRadius, Distance(from, to), sides);
}

void Pen::Beam(Vec3 from, Vec3 to, Vec2 section) const {
  if (from == to) return;
  At((from + to) / 2.0F).Rotated(Aimed(to - from)).Box({section.x, section.y, Distance(from, to)});
}

void Pen::Lathe(const std::vector<Vec2>& profile, int sides) const {
  if (profile.size() < 2) return;
  Bounds bounds;
  for (Vec2 point : profile) bounds.Include({point, 0});
  const float radius = bounds.max.x;
  const Levels levels = LevelsFor({radius * 2, bounds.Size().y, radius * 2});
  const bool large = radius * Stretch().x > kLargeRadius;
  // With two profile points and at most four sides there is nothing to reduce, as SidesAt would
  // return the same count, so one mesh serves all levels.
  if (large || (sides <= 4 && profile.size() == 2)) return Revolve(profile, sides, levels);

  Revolve(profile, sides, levels & kNear);
  // Measuring against the smaller extent keeps thin shapes from being flattened: a disc of radius
  // 0.5 and height 0.2 is simplified by 0.024 and 0.066.
  const float girth = std::min(radius, bounds.Size().y);
  for (size_t level = 1; level < kLodCount; ++level) {
    const auto bit = Levels(1 << level);
    if (levels & bit)
      Revolve(Simplify(profile, girth * (level == 1 ? 0.12F : 0.33F)), SidesAt(level, sides), bit);
  }
}

void Pen::Revolve(std::span<const Vec2> profile, int sides, Levels levels) const {
  if (levels == 0) return;
  const auto ringSize = size_t(sides);
  std::vector<Vec3> points(profile.size() * ringSize);
  for (size_t i = 0; i < ringSize; ++i) {
    // The half step puts flat sides, not corners, across the axes when there are four: the corners
    // fall at 45, 135, 225 and 315 degrees.
    const float angle = 2 * kPi * (float(i) + 0.5F) / float(sides);
    const Vec2 out(std::sin(angle), std::cos(angle));
    for (size_t ring = 0; ring < profile.size(); ++ring) {
      points[ring * ringSize + i] = {out.x * profile[ring].x, profile[ring].y, out.y * profile[ring].x};
    }
  }
  // A profile given from top to bottom encloses negative volume and is reversed. The small margin
  // keeps rounding noise from flipping a flat one.
  Skin(points, ringSize, levels, kBothCaps, SignedVolume(points, ringSize) < -1e-9F);
}

void Pen::Loft(const std::vector<std::vector<Vec3>>& rings) const {
  if (rings.size() < 2) return;
  std::vector<Vec3> points;
  for (const auto& ring : rings) points.insert(points.end(), ring.begin(), ring.end());
  Bounds bounds;
  for (Vec3 point : points) bounds.Include(point);
  Skin(points, rings[0].size(), LevelsFor(bounds.Size()), kBothCaps,
       SignedVolume(points, rings[0].size()) < 0);
}

void Pen::Extrude(const std::vector<Vec2>& outline, float depth, float bevel) const {
  std::vector<Vec2> wound = outline;
  // Prism never checks the winding, so the outline has to run counterclockwise before it gets
  // there.
  if (SignedArea(wound) < 0) std::ranges::reverse(wound);
  Bounds bounds;
  for (Vec2 point : wound) bounds.Include({point, 0});
  const Levels levels = LevelsFor(bounds.Size() + Vec3(0, 0, depth));
  if (bevel > 0) Prism(wound, depth, bevel, levels & kNear);
  Prism(wound, depth, 0, bevel > 0 ? levels & kCoarse : levels);
}

void Pen::Prism(const std::vector<Vec2>& outline, float depth, float bevel, Levels levels) const {
  if (levels == 0) return;
  const std::vector<Vec2> cap = Inset(outline, bevel);
  const float half = depth / 2;
  // When the bevel reaches half the depth, both shoulders would meet at z = 0, so one ring is
  // drawn there instead of two that coincide.
  const float shoulder = std::max(half - bevel, 0.0F);
  std::vector<Vec3> points;
  const auto ring = [&](const std::vector<Vec2>& shape, float z) {
    for (Vec2 point : shape) points.emplace_back(point, z);
  };
  ring(cap, -half);
  if (bevel > 0) ring(outline, -shoulder);
  if (bevel > 0 && shoulder > 0) ring(outline, shoulder);
  ring(cap, half);
  // The outline may be concave, so the ends are triangulated below. Those indices come from the
  // outline but pick points of the cap, which must therefore keep the same count and order.
  Skin(points, outline.size(), levels, kNoCaps);
  // Without this, the triangles of one flat end would differ in tone and show how it was cut.
  const Pen even = Grain(0);
  for (const auto& [a, b, c] : Triangulate(outline)) {
    for (float z : {-half, half})
      even.Polygon(std::array{Vec3(cap[a], z), Vec3(cap[b], z), Vec3(cap[c], z)}, levels, z < 0);
  }
}

void Pen::Arch(Vec3 wallSize, float openingWidth, float openingHeight, int segments) const {
  const Levels levels = LevelsFor(wallSize);
  ArchedWall(wallSize, {openingWidth, openingHeight}, segments, levels & ~kFar);
  ArchedWall(wallSize, {openingWidth, openingHeight}, std::min(segments, 4), levels & kFar);
}

void Pen::ArchedWall(Vec3 wallSize, Vec2 opening, int segments, Levels levels) const {
  if (levels == 0) return;
  const float radius = opening.x / 2;
  const float side = wallSize.x / 2;
  // The opening is a notch in one counterclockwise outline, from its right foot around the wall to
  // its left foot and back over the arch. For an opening of 3 by 3.2 the curve springs at 1.7 and
  // peaks at 3.2. The minimum of 0.001 keeps its first point off the left foot.
  std::vector<Vec2> outline{{radius, 0},         {side, 0},  {side, wallSize.y},
                            {-side, wallSize.y}, {-side, 0}, {-radius, 0}};
  for (int i = 0; i <= segments; ++i) {
    const float angle = kPi * float(i) / float(segments);
    outline.emplace_back(-radius * std::cos(angle),
                         std::max(opening.y - radius, 0.001F) + radius * std::sin(angle));
  }
  Prism(outline, wallSize.z, 0, levels);
}

}  // namespace lanista::art
