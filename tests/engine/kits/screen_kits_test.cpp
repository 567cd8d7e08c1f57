/*
 * Drives touch controls and a loading screen through whole stages. One test puts three fingers on
 * a pad and reads the axes and the button from the input state. The other starts a load from a
 * menu and lets a scripted driver wait for the new scene.
 */
#include <gtest/gtest.h>

#include "engine/kits/loading_screen.h"
#include "engine/kits/touch_controls.h"
#include "engine/ui/slider.h"
#include "support/ui_stage.h"

namespace lanista {
namespace {

using enum PointerEvent::Kind;

TEST(TouchControls, ThreeFingersWalkLookAndPressInOneFrameAndLetGoWhenHidden) {
  UiStage stage({.screen = {1600, 1000}, .touch = true});
  auto& pad = stage.Put<Widget>(nullptr, "pad");
  stage.Put<LookArea>(&pad, "", "MX", "MY", 0.1F);
  stage.Put<Joystick>(&pad, "", "Horizontal", "Vertical", JoystickStyle{.radius = 50}, At(0, 0, 100, 100));
  stage.Put<OnScreenButton>(&pad, "", "interact", ButtonStyle{}, At(700, 0, 100, 100));

  stage.Touch(kDown, 1, {100, 100});
  stage.Touch(kDown, 2, {800, 500});
  stage.Touch(kDown, 3, {1500, 100});
  // The finger goes 300 right and 400 up, far beyond the stick's radius of 50, so the push is cut
  // to length 1: 0.6 and 0.8.
  stage.Touch(kMove, 1, {400, -300});
  stage.Touch(kMove, 2, {840, 480});
  stage.Frame(0.05F);
  const InputState& input = stage.input;
  EXPECT_NEAR(input.Axis("Horizontal"), 0.6, 1e-4);
  EXPECT_NEAR(input.Axis("Vertical"), 0.8, 1e-4);
  // The look axes are speeds, so multiplying by the frame's 0.05 seconds gives back the turn made
  // by the drag.
  EXPECT_NEAR(input.Axis("MX") * 0.05, 2, 1e-4);
  EXPECT_NEAR(input.Axis("MY") * 0.05, 1, 1e-4);
  EXPECT_TRUE(input.ButtonDown("interact"));

  stage.Step();
  EXPECT_EQ(input.Axis("MX"), 0);
  EXPECT_TRUE(input.ButtonHeld("interact") && !input.ButtonDown("interact"));
  // The fingers are still down and no frame follows, so hiding the pad must itself let go of the
  // stick and the button.
  pad.Owner().Hide();
  EXPECT_EQ(input.Axis("Vertical"), 0);
  EXPECT_FALSE(input.ButtonHeld("interact"));
}

TEST(LoadingScreenKit, PreparesBehindItsBarAndThenLoadsTheScene) {
  std::vector<float> progressSeen;
  const auto menu = [&](World& world) {
    Object& panel = world.Root().AddChild("loading");
    auto& screen = panel.Add<LoadingScreen>();
    screen.bar = panel.AddChild().Add<Slider>();
    // Each preparation notes the bar's value as it runs, which shows that the bar has moved before
    // the first and again before the second.
    screen.preparations.assign(2, [&] { progressSeen.push_back(screen.bar->Value()); });
    // The panel starts hidden and the world paused, so LoadScene must show the panel and get
    // through its work without world time.
    panel.Hide();
    world.SetTimeScale(0);
  };
  Driver game({{"Menu", menu}, {"Next", [](World&) {}}});
  game.Get<LoadingScreen>("loading").LoadScene(1);
  game.Do("expect shown loadingBar\nawait scene Next");
  ASSERT_EQ(progressSeen.size(), 2U);
  EXPECT_GT(progressSeen[0], 0);
  EXPECT_GT(progressSeen[1], progressSeen[0]);
}

}  // namespace
}  // namespace lanista
