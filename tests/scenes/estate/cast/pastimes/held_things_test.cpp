#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "player/look/player_ray.h"
#include "support/game.h"

namespace lanista {
namespace {

// Where a point falls on the screen, in pixels, or nothing when it lies behind the eye.
std::optional<Vec2> OnScreen(Game& game, Vec3 point) {
  const std::optional<Vec3> pixel = Camera::Main(game.GetWorld())->WorldToScreen(point);
  if (!pixel) return {};
  return Vec2(*pixel);
}

// Facing someone, the player turns his rod aside out of the man's face, but keeps his hand on it in sight, at
// the right of the man.
TEST(HeldThings, ARodIsTurnedAsideForAManWithTheHandStillInSight) {
  Game game;
  game.Do("goto fishingrod\npress interact\nwait 0.5");
  const Object& rod = game.GetShown("fishingrodHand");
  game.Do("goto doctore\nwait 1");
  const Object* man = PlayerRay::Instance->PersonInSight();
  ASSERT_NE(man, nullptr);
  const Vec2 screen(game.display.screen.width, game.display.screen.height);

  const std::optional<Vec2> hand = OnScreen(game, rod.Position());
  const std::optional<Vec2> face = OnScreen(game, man->Position() + kUp * 1.7F);
  ASSERT_TRUE(hand && face);
  EXPECT_GT(hand->x, face->x);
  EXPECT_LT(hand->x, screen.x);
  EXPECT_LT(hand->y, screen.y);
}

}  // namespace
}  // namespace lanista
