/*
 * Holds the conversions between angles, directions, quaternions and matrices, and steps that stop
 * at their target. Angles come in and go out as degrees and are radians only inside. Zero vectors,
 * rounding errors and NaN are caught where they would spoil a result.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace lanista {

int Truncate(float value) {
  if (std::isnan(value)) return 0;
  // Clamped as a double, because a float cannot hold the largest int exactly and would round it up
  // out of range.
  return int(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > 1e-6F ? v / length : Vec3(0);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// From 350 to 10 the difference is -340, which comes out as a turn of 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }

float Heading(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

Quat Euler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  // Rounding can push the value just past 1, where asin gives NaN.
  const float pitch = Degrees(std::asin(std::clamp(-forward.y, -1.0F, 1.0F)));
  // Straight up or down, yaw and roll are the same turn.
  if (std::abs(forward.y) > 0.99999F) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, Heading(forward), Degrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float half = Radians(degrees) / 2;
  return {std::cos(half), Normalized(axis) * std::sin(half)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // When `up` runs along the view, another axis stands in for it, chosen not to be parallel.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9F ? kForward : kRight));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is dropped
  // to measure the shorter way.
  const float angle = Degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0F)));
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Points are scaled first, then turned, then moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace lanista
