/*
 * Picks the camera that draws and builds the matrices that take a place in the world to the
 * screen. The view matrix brings a point into the camera's own axes, the projection adds
 * perspective, and WorldToScreen applies both and divides by the distance ahead.
 */
#include "engine/render/camera.h"

#include "engine/core/display_settings.h"

namespace lanista {

Camera* Camera::Main(World& world) {
  Camera* best = nullptr;
  for (Camera* camera : world.GetSystem<RenderScene>().Live<Camera>()) {
    // Among equal priorities the later in the list wins.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

Mat4 Camera::ViewMatrix() const {
  const Quat back = Inverse(Owner().Rotation());
  // Undoes the camera's placement: a point p becomes back * (p - position).
  return Compose(back * -Owner().Position(), back);
}

Mat4 Camera::ProjectionMatrix(float nearDistance) const {
  const Vec2 screen = ScreenSize();
  Mat4 projection(0);
  // At 60 degrees this is 1 / tan(30°), about 1.73; on a 16:9 screen the X scale is then about
  // 0.97.
  projection[1][1] = 1 / std::tan(Radians(fieldOfView) / 2);
  projection[0][0] = projection[1][1] * screen.y / screen.x;
  projection[2][2] = (farPlane + nearDistance) / (farPlane - nearDistance);
  projection[2][3] = 1;
  projection[3][2] = -2 * farPlane * nearDistance / (farPlane - nearDistance);
  return projection;
}

std::optional<Vec3> Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ProjectionMatrix(nearPlane) * (ViewMatrix() * Vec4(point, 1));
  // W is the distance ahead, so this also keeps the division below from meeting zero or a negative
  // number.
  if (clip.w < nearPlane) return std::nullopt;
  // Y is negated because clip space points up and screen rows count down. The middle of the view,
  // 0, lands on half the screen's size.
  return Vec3((Vec2(clip.x, -clip.y) / clip.w + 1.0F) * 0.5F * ScreenSize(), clip.w);
}

Vec2 Camera::ScreenSize() const { return Vec2(Display().screen.width, Display().screen.height); }

}  // namespace lanista
