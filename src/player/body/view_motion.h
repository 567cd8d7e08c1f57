#pragma once

#include "engine/core/object.h"

namespace lanista {

enum class TransformTarget : uint8_t { Position, Rotation, Both };

struct PerlinNoiseData {
  TransformTarget transformTarget = TransformTarget::Position;
  float amplitude = 0;
  float frequency = 0;
};

// Drifts its object a little, so that the view is never dead still.
class CameraBreathing : public Component {
 public:
  explicit CameraBreathing(const PerlinNoiseData& noise) : data(noise) {}

  void OnFirstFrame() override;
  void OnLateFrame() override;

  PerlinNoiseData data;
  // The axes that drift.
  bool x = true;
  bool y = true;
  bool z = true;

 private:
  float offset_ = 0;
};

// Lets the hands lag behind the look.
class Sway : public Component {
 public:
  void OnFirstFrame() override { rest_ = Owner().LocalPosition(); }
  void OnFrame() override;

  float amount = 0.055F;
  float maxAmount = 0.09F;

 private:
  Vec3 rest_{0};
};

}  // namespace lanista
