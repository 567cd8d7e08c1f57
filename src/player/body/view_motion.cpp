/*
 * Moves what the player sees in two small ways: CameraBreathing wanders along smooth noise, and
 * Sway pushes its object against the look and eases it back.
 */
#include "player/body/view_motion.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"

namespace lanista {

void CameraBreathing::OnFirstFrame() { offset_ = Random().Range(0, 32); }

void CameraBreathing::OnLateFrame() {
  offset_ += DeltaTime() * data.frequency;
  const Vec3 noise = (Vec3(Noise(offset_, 0), Noise(offset_, 1), Noise(offset_, 2)) - 0.5F) * data.amplitude;
  const auto drift = [&](Vec3 now) {
    // An axis that is switched off keeps its present value.
    return Vec3(x ? noise.x : now.x, y ? noise.y : now.y, z ? noise.z : now.z);
  };

  Object& object = Owner();
  if (data.transformTarget != TransformTarget::Rotation)
    object.SetLocalPosition(drift(object.LocalPosition()));
  if (data.transformTarget != TransformTarget::Position)
    object.SetLocalRotation(Euler(drift(ToEuler(object.LocalRotation()))));
}

void Sway::OnFrame() {
  constexpr float kSmooth = 3;
  // With the default numbers, an axis of 1 shifts by -0.055, while 2 would give -0.11 and is held
  // at -0.09.
  const Vec2 lag = glm::clamp(-Vec2(Input().Axis("MX"), Input().Axis("MY")) * amount, -maxAmount, maxAmount);
  Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), rest_ + Vec3(lag, 0), DeltaTime() * kSmooth));
}

}  // namespace lanista
