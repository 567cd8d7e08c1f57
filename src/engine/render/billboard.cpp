/*
 * Yaws the owner towards the chosen camera, or the main one if none is set.
 */
#include "engine/render/billboard.h"

namespace lanista {

void Billboard::OnLateFrame() {
  const Camera* camera = camera_ ? camera_.Get() : Camera::Main(GetWorld());
  if (!camera) return;
  const Vec3 toCamera = Flat(camera->Owner().Position() - Owner().Position());
  // A camera straight above or below gives no heading, so the last rotation stays.
  if (toCamera != Vec3(0)) Owner().SetRotation(Yaw(Heading(toCamera)));
}

}  // namespace lanista
