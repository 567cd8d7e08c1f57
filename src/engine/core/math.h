#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is in metres and left-handed: Y up, +Z forward, +X right. Angles are degrees.
namespace lanista {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979F;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

// Never overshoots: t is held to 0..1, so `Lerp(a, b, rate * dt)` is safe in a long frame.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Cuts toward zero. Unlike a cast, it is defined for NaN (0) and for values beyond an int.
int Truncate(float value);

inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
// A vector too short to have a direction gives zero.
Vec3 Normalized(Vec3 v);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// The shortest turn from one heading to another, -180 to 180.
float DeltaAngle(float from, float to);
float Heading(Vec3 direction);

// Applied roll (Z), pitch (X), yaw (Y). Positive yaw turns right, positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
inline Quat Inverse(Quat q) { return {q.w, -q.x, -q.y, -q.z}; }

Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1)); }

// A spot on the ground and the way one faces there.
struct Placement {
  Vec3 position{0};
  float yaw = 0;

  Vec3 ToWorld(Vec3 local) const { return position + Yaw(yaw) * local; }
  Placement ToWorld(Vec3 local, float localYaw) const { return {ToWorld(local), yaw + localYaw}; }
};

struct Bounds {
  Vec3 min{INFINITY};
  Vec3 max{-INFINITY};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

// On screen: the origin is the top left corner and Y runs down.
struct Rect {
  Vec2 position{0};
  Vec2 size{0};

  Vec2 End() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5F; }
  bool Contains(Vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < End().x && p.y < End().y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace lanista
