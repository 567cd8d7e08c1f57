#include "engine/physics/bullet.h"

#include <algorithm>
#include <stdexcept>

namespace lanista {
namespace {

// Bullet rounds every edge by a margin, and its own 4 cm would make a ball of a die.
constexpr float kMargin = 0.004F;

template <class T>
std::unique_ptr<btConvexShape> SharpEdged(Vec3 half) {
  auto shape = std::make_unique<T>(ToBullet(half));
  shape->setMargin(std::min({kMargin, half.x / 4, half.y / 4, half.z / 4}));
  return shape;
}

}  // namespace

std::unique_ptr<btConvexShape> MakeConvex(const Shape& shape) {
  const Vec3 half = shape.size / 2.0F;
  switch (shape.kind) {
    case Shape::Kind::kBox:
      return SharpEdged<btBoxShape>(half);
    case Shape::Kind::kCylinder:
      return SharpEdged<btCylinderShape>(half);
    case Shape::Kind::kSphere:
      return std::make_unique<btSphereShape>(half.x);
    case Shape::Kind::kCapsule:
      return std::make_unique<btCapsuleShape>(half.x, std::max(shape.size.y - shape.size.x, 0.0F));
    case Shape::Kind::kMesh:
      break;
  }
  throw std::logic_error("A triangle mesh cannot be a trigger, a body or a probe");
}

}  // namespace lanista
