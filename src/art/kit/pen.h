#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace lanista::art {

// Which levels of detail a shape belongs to.
enum class Detail : uint8_t {
  kNearOnly = 1,
  kMiddleOnly = 2,
  kUpToMiddle = 3,
  kAlways = 7,
  kFromMiddle = 6,
  kFarOnly = 4
};

// A pen that adds flat-shaded shapes to a mesh. It is a small value: each modifier returns a changed copy.
//   pen.At({0, 2, 0}).Turned(45).Colored(kBronze).Box({1, 0.2F, 1}, 0.03F);
// Shapes write their own coarser levels: round ones lose sides, bevels go, and the small ones drop out.
class Pen {
 public:
  explicit Pen(Mesh& mesh) : mesh_(&mesh) {}

  Pen At(Vec3 offset) const;
  Pen At(Placement placement) const { return At(placement.position).Turned(placement.yaw); }
  Pen Turned(float yaw) const { return Rotated(Yaw(yaw)); }
  Pen Rotated(float pitch, float yaw, float roll) const { return Rotated(Euler(pitch, yaw, roll)); }
  Pen Rotated(Quat rotation) const;
  Pen Scaled(float scale) const { return Scaled(Vec3(scale)); }
  Pen Scaled(Vec3 scale) const;
  Pen Colored(Color color) const;
  // How far the tone changes from face to face.
  Pen Grain(float amount) const;
  Pen Glowing(float amount = 1) const;
  // Shapes go to exactly these levels, however small they are.
  Pen Only(Detail detail) const;
  // Shapes less than `size` across are left out of the far level, and those under a third of it out of the
  // middle one too. The default suits figures and what they hold; scenery uses a coarser one.
  Pen DropsBelow(float size) const;
  // Shapes darken toward the ground at y = 0, and undersides that rest on it are left out.
  Pen Grounded(bool grounded = true) const;
  Pen OnBone(int bone) const;

  const Mat4& Transform() const { return transform_; }
  Color Ink() const { return color_; }

  // Centred on the pen.
  void Box(Vec3 size, float bevel = 0) const;
  // Standing on the pen.
  void Block(Vec3 size, float bevel = 0) const { At({0, size.y / 2, 0}).Box(size, bevel); }
  // Standing on the pen; `bottom` and `top` are widths along X and Z.
  void Taper(Vec2 bottom, Vec2 top, float height) const;
  void Cylinder(float radius, float height, int sides = 8) const { Cone(radius, radius, height, sides); }
  void Cone(float bottomRadius, float topRadius, float height, int sides = 8) const;
  // Centred on the pen.
  void Ball(Vec3 radii, int sides = 8) const;
  // A round or square pole between two points.
  void Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6) const;
  void Beam(Vec3 from, Vec3 to, Vec2 section) const;
  // Turns a profile of (radius, height) points, bottom to top, about Y. Open ends are capped.
  void Lathe(const std::vector<Vec2>& profile, int sides = 8) const;
  // Thickens an outline in the XY plane, concave or not, evenly along Z.
  void Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0) const;
  // A wall standing on the pen in the XY plane, with a round-topped opening in its middle.
  void Arch(Vec3 wallSize, float openingWidth, float openingHeight, int segments = 6) const;
  // Skins rings of equal point counts, first to last, and caps the ends.
  void Loft(const std::vector<std::vector<Vec3>>& rings) const;
  // One convex face, seen from the side that cross(b - a, c - a) points to; a sheet is seen from both.
  void Face(const std::vector<Vec3>& corners) const;
  void Sheet(const std::vector<Vec3>& corners) const;
  void Stamp(const Mesh& mesh) const;

  // Draws once as it is and once mirrored in X.
  void Mirror(const std::function<void(const Pen&)>& draw) const;
  // Draws `count` times, turned evenly about Y.
  void Around(int count, const std::function<void(const Pen&, int)>& draw) const;
  // Draws `count` times at random spots and headings within an area of the ground.
  void Scatter(Rng& random, int count, Vec2 area, const std::function<void(const Pen&)>& draw) const;

 private:
  // One bit for each level of detail.
  using Levels = uint8_t;
  enum Caps : uint8_t { kNoCaps = 0, kFirstCap = 1, kLastCap = 2, kBothCaps = 3 };

  Vec3 Stretch() const;
  Levels LevelsFor(Vec3 size) const;
  void Polygon(std::span<const Vec3> corners, Levels levels, bool reversed = false) const;
  void Skin(std::span<const Vec3> points, size_t ringSize, Levels levels, Caps caps,
            bool reversed = false) const;
  void BevelledBox(Vec3 half, float bevel, Levels levels) const;
  void Revolve(std::span<const Vec2> profile, int sides, Levels levels) const;
  void Prism(const std::vector<Vec2>& outline, float depth, float bevel, Levels levels) const;
  void ArchedWall(Vec3 wallSize, Vec2 opening, int segments, Levels levels) const;

  Mesh* mesh_;
  Mat4 transform_{1};
  Color color_;
  float grain_ = 0.04F;
  float dropSize_ = 0.05F;
  bool grounded_ = false;
  uint8_t glow_ = 0;
  uint8_t bone_ = 0;
  Detail detail_ = Detail::kAlways;
};

MeshPtr BuildMesh(const std::function<void(const Pen&)>& draw);

}  // namespace lanista::art
