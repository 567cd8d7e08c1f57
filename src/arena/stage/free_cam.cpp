#include "arena/stage/free_cam.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/input_state.h"
#include "engine/physics/casts.h"

namespace lanista {
namespace {

struct Move {
  Vec3 direction;
  Key key;
  std::string_view button{};
};

constexpr Move kMoves[] = {{{0, 0, 1}, Key::kUp, "arenaW"},
                           {{1, 0, 0}, Key::kRight, "arenaD"},
                           {{-1, 0, 0}, Key::kLeft, "arenaA"},
                           {{0, 0, -1}, Key::kDown, "arenaS"},
                           {{0, 1, 0}, Key::kQ},
                           {{0, -1, 0}, Key::kE}};

constexpr float kClearance = 1;
constexpr float kScrollPerNotch = 0.1F;
constexpr float kSteepestPitch = 85;

}  // namespace

void FreeCam::OnFrame() {
  const bool fast = Input().KeyHeld(Key::kShift);
  Fly((fast ? fastMovementSpeed : movementSpeed) * DeltaTime());
  Turn();
  const float zoom = Input().Wheel() * kScrollPerNotch * (fast ? fastZoomSensitivity : zoomSensitivity);
  Owner().SetPosition(Owner().Position() + Owner().Forward() * zoom);
}

void FreeCam::Fly(float distance) {
  for (const Move& move : kMoves) {
    if (!Input().KeyHeld(move.key) && !Input().ButtonHeld(move.button)) continue;
    const Vec3 direction = Owner().Rotation() * move.direction;
    // A long frame must not carry it through a wall.
    if (Raycast(GetWorld(), Owner().Position(), direction, std::max(kClearance, 2 * distance))) continue;
    Owner().SetPosition(Owner().Position() + direction * distance);
  }
}

void FreeCam::Turn() {
  const Vec2 turn = Vec2(Input().Axis("MX"), Input().Axis("MY")) * freeLookSensitivity * DeltaTime();
  const Vec3 ahead = Owner().Forward();
  const float pitch = Degrees(std::atan2(-ahead.y, Length(Flat(ahead))));
  Owner().SetRotation(
      Euler(std::clamp(pitch - turn.y, -kSteepestPitch, kSteepestPitch), Heading(ahead) + turn.x, 0));
}

}  // namespace lanista
