#include "player/body/input_handler.h"

#include "engine/input/input_state.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

// Between the two he keeps his gait, so that a trembling thumb does not flicker it.
constexpr float kStartRunning = 0.7F;
constexpr float kStopRunning = 0.6F;

}  // namespace

void InputHandler::OnFrame() {
  const InputState& input = Input();
  const bool free = !PlayerController::Instance->freezed;
  const float forward = input.Axis("Vertical");

  cameraInputData.m_inputVector = free ? Vec2(input.Axis("MX"), input.Axis("MY")) * 0.1F : Vec2(0);
  movementInputData.m_inputVector = free ? Vec2(input.Axis("Horizontal"), forward) : Vec2(0);
  if (forward > kStartRunning) movementInputData.m_isRunning = true;
  if (forward < kStopRunning) movementInputData.m_isRunning = false;
  movementInputData.m_jumpClicked = free && input.ButtonDown("jump");
}

}  // namespace lanista
