#pragma once

#include "engine/render/camera.h"

namespace lanista {

// Turns its object about the vertical to face a camera: the one that draws, until it is told another.
class Billboard : public Component {
 public:
  void SetCamera(Camera& camera) { camera_ = &camera; }

  void OnLateFrame() override;

 private:
  Ref<Camera> camera_;
};

}  // namespace lanista
