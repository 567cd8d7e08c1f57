#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace lanista {

// Wound like a drawn mesh: three indices a triangle.
struct TriangleMesh {
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
};

// A volume in its object's space. Capsules and cylinders stand along Y, and a height is the whole height.
struct Shape {
  enum class Kind : uint8_t { kBox, kSphere, kCapsule, kCylinder, kMesh };

  static Shape Box(Vec3 size, Vec3 center = Vec3(0), Quat rotation = kNoRotation) {
    return {Kind::kBox, size, center, rotation};
  }
  static Shape Sphere(float radius, Vec3 center = Vec3(0)) {
    return {Kind::kSphere, Vec3(2 * radius), center};
  }
  static Shape Capsule(float radius, float height, Vec3 center = Vec3(0), Quat rotation = kNoRotation) {
    return {Kind::kCapsule, {2 * radius, height, 2 * radius}, center, rotation};
  }
  static Shape Cylinder(float radius, float height, Vec3 center = Vec3(0), Quat rotation = kNoRotation) {
    return {Kind::kCylinder, {2 * radius, height, 2 * radius}, center, rotation};
  }
  // A capsule that stands on its object's origin.
  static Shape Figure(float radius = 0.3F, float height = 1.8F) {
    return Capsule(radius, height, {0, height / 2, 0});
  }
  // A surface with no inside, for uneven ground. A rigid body cannot be made of one.
  static Shape Triangles(TriangleMesh mesh) {
    return {.kind = Kind::kMesh, .mesh = std::make_shared<const TriangleMesh>(std::move(mesh))};
  }

  Bounds GetBounds() const;

  Kind kind = Kind::kBox;
  Vec3 size{1};
  Vec3 center{0};
  Quat rotation = kNoRotation;
  std::shared_ptr<const TriangleMesh> mesh{};
};

}  // namespace lanista
