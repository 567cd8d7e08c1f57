/*
 * Each frame it flies by the held keys, then turns, then zooms along the new view. Flight and zoom
 * both move through Go, which keeps a clearance from whatever a ray hits.
 */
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
  // Not scaled by the frame time, unlike flight: a wheel reading of 1 moves it by 1 at the default
  // sensitivity, or by 5 with Shift.
  const float zoom = Input().Wheel() * kScrollPerNotch * (fast ? fastZoomSensitivity : zoomSensitivity);
  if (zoom != 0) Go(Owner().Forward() * (zoom > 0 ? 1.0F : -1.0F), std::abs(zoom));
}

void FreeCam::Fly(float distance) {
  for (const Move& move : kMoves) {
    if (Input().KeyHeld(move.key) || Input().ButtonHeld(move.button))
      Go(Owner().Rotation() * move.direction, distance);
  }
}

void FreeCam::Go(Vec3 direction, float distance) {
  // Neither a long frame nor a turn of the wheel may carry it through a wall or into a fighter.
  const Vec3 from = Owner().Position();
  // Cast further than the step, so that a wall just past its end is noticed too.
  const std::optional<RayHit> hit = Raycast(GetWorld(), from, direction, distance + kClearance);
  // With a hit at 3, a step of 5 ends at 2; a hit at 0.4 leaves it where it is and does not push
  // it back.
  Owner().SetPosition(from + direction * (hit ? std::max(hit->distance - kClearance, 0.0F) : distance));
}

void FreeCam::Turn() {
  const Vec2 turn = Vec2(Input().Axis("MX"), Input().Axis("MY")) * freeLookSensitivity * DeltaTime();
  const Vec3 ahead = Owner().Forward();
  // Positive when looking down. The clamp keeps the view off the vertical, where no heading could
  // be read from it.
  const float pitch = Degrees(std::atan2(-ahead.y, Length(Flat(ahead))));
  Owner().SetRotation(
      Euler(std::clamp(pitch - turn.y, -kSteepestPitch, kSteepestPitch), Heading(ahead) + turn.x, 0));
}

}  // namespace lanista
