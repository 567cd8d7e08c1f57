#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lanista {

struct MovementInputData {
  bool HasInput() const { return m_inputVector != Vec2(0); }

  // Right and forward.
  Vec2 m_inputVector{0};
  bool m_isRunning = false;
  bool m_jumpClicked = false;
};

struct CameraInputData {
  // Right and up.
  Vec2 m_inputVector{0};
};

// Reads what the player wants of his body and his eyes, which is nothing while he is frozen.
class InputHandler : public Component {
 public:
  void OnFrame() override;

  CameraInputData cameraInputData;
  MovementInputData movementInputData;
};

}  // namespace lanista
