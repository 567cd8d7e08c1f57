#pragma once

#include <optional>

#include "engine/render/render_scene.h"

namespace lanista {

// Looks along its object's forward axis. Of the live cameras, the one of highest priority draws.
class Camera : public Rendered<Camera> {
 public:
  // The camera that draws now, if any.
  static Camera* Main(World& world);

  Mat4 ViewMatrix() const;
  // Its shape is always the screen's, whatever the size of the 3D view.
  Mat4 ProjectionMatrix(float nearDistance) const;
  // X and Y in screen pixels from the top left, Z in metres ahead. None for a point behind the camera.
  std::optional<Vec3> WorldToScreen(Vec3 point) const;

  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.1F;
  float farPlane = 1500;
  int priority = 0;
  LayerMask layers = kAllLayers;

 private:
  Vec2 ScreenSize() const;
};

}  // namespace lanista
