#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/component.h"

namespace lanista {

// On a phone the 3D view is drawn small and stretched over the whole screen, which keeps its shape.
class CameraQuality : public Component {
 public:
  void OnFirstFrame() override;
};

class CursorChanger : public Component {
 public:
  explicit CursorChanger(BitmapPtr image) : cursor(std::move(image)) {}

  void OnFirstFrame() override;

  BitmapPtr cursor;
};

// Spins its widget.
class RotateBar : public Component {
 public:
  void OnFrame() override;

  // Degrees a second.
  float speed = 3;

 private:
  float angle_ = 0;
};

}  // namespace lanista
