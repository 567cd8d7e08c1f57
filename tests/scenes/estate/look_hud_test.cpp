#include <vector>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gladiators/market/slave_info_manager.h"
#include "player/look/player_ray.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/screen.h"

namespace lanista {
namespace {

// Where a man's trunk, from his hips to the top of his head, falls on the screen, in pixels.
Rect Trunk(Game& game, const Object& man) {
  const Camera& camera = *Camera::Main(game.GetWorld());
  std::vector<Vec3> corners;
  for (const float height : {0.9F, 1.85F}) {
    for (const float side : {-0.3F, 0.3F})
      corners.push_back(man.Position() + kUp * height + camera.Owner().Right() * side);
  }
  return OnScreen(camera, corners);
}

// The prompt that offers to open a gladiator's panel stands clear of his body, and back under the crosshair
// once he is out of sight.
TEST(LookHud, ThePromptStandsBesideTheManInSight) {
  for (const char* language : {"english", "german"}) {
    Game game({}, language);
    const Gladiator& man = RecruitGladiator();
    game.Do("goto " + man.Owner().Name() + "\nwait 0.5");
    ASSERT_EQ(PlayerRay::Instance->PersonInSight(), &man.Owner());
    for (const Resolution screen : {Resolution{800, 500}, {1280, 720}, {1920, 1080}}) {
      game.display.screen = screen;
      game.Step();
      SCOPED_TRACE(testing::Message() << language << " " << screen.width << "x" << screen.height);
      const Rect prompt = game.GetShown("prompt").Get<Widget>()->ScreenRect();
      EXPECT_GT(prompt.size.x, 0);
      EXPECT_FALSE(Overlap(prompt, Trunk(game, man.Owner())));
      EXPECT_LE(prompt.End().x, float(screen.width));
    }
  }
}

// A caged slave's card stands at his right, so his prompt goes to his left, clear of him and of his card:
// low and well under the quests, or, where the walking stick holds that corner, between the two.
TEST(LookHud, ACagedSlavesPromptStandsClearOfTheQuestsAndTheStick) {
  for (const auto& [touch, language] : {std::pair{false, "german"},
                                        {false, "portuguese"},
                                        {true, "german"},
                                        {true, "russian"},
                                        {true, "portuguese"}}) {
    Game game({.touch = touch}, language);
    game.Do("goto slave\nwait 0.5");
    ASSERT_NE(PlayerRay::Instance->PersonInSight(), nullptr);
    const Object& slave = *PlayerRay::Instance->PersonInSight();
    for (const Resolution screen : {Resolution{800, 500}, {1280, 720}}) {
      game.display.screen = screen;
      game.Step();
      SCOPED_TRACE(testing::Message()
                   << language << (touch ? " touch " : " ") << screen.width << "x" << screen.height);
      const Rect prompt = game.GetShown("prompt").Get<Widget>()->ScreenRect();
      const Rect name = PlayerRay::Instance->itemInfoTxt->ScreenRect();
      const Rect quests = game.GetShown("shrinkButton").Parent()->Get<Widget>()->ScreenRect();
      const Rect card = SlaveInfoManager::Instance->slaveInfoPanel->Get<Widget>()->ScreenRect();
      EXPECT_FALSE(Overlap(prompt, Trunk(game, slave)));
      EXPECT_FALSE(Overlap(prompt, card));
      EXPECT_GT(name.position.y - quests.End().y, (touch ? 0.02F : 0.1F) * float(screen.height));
      EXPECT_LE(prompt.End().y, float(screen.height) - 40);
      if (touch) {
        EXPECT_FALSE(Overlap(prompt, game.GetShown("joystick").Get<Widget>()->ScreenRect()));
      }
    }
  }
}

}  // namespace
}  // namespace lanista
