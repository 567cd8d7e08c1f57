/*
 * Feeds raw key and mouse events into an input state and reads back the named buttons and axes.
 * Events gather between frames and count from the next BeginFrame, so Tap and Hold feed first and
 * then begin a frame. The bindings give one key two names and one axis several keys, which is
 * where the names and keys can get in each other's way.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

namespace lanista {
namespace {

class InputTest : public testing::Test {
 protected:
  InputTest() {
    // The last number on W and Up is their push while Shift is held, in place of 0.5.
    input.SetBindings({.buttons = {{Key::kE, "interact"},
                                   {Key::kE, "btnE", KeyboardMode::kLetters},
                                   {Key::kEscape, "escape"},
                                   {Key::kEscape, "nofish"}},
                       .axes = {{Key::kW, "Vertical", 0.5F, 1},
                                {Key::kUp, "Vertical", 0.5F, 1},
                                {Key::kS, "Vertical", -0.5F}},
                       .mouseLook = {"MX", "MY", 0.5F}});
  }

  void Frame() { input.BeginFrame(0.02F); }
  // Press and release both arrive before the frame, so that one frame must report the button as
  // down and up.
  void Tap(Key key) {
    input.FeedKey(key, true);
    input.FeedKey(key, false);
    Frame();
  }
  void Hold(Key key) {
    input.FeedKey(key, true);
    Frame();
  }

  InputState input;
};

TEST_F(InputTest, ATapBetweenFramesCountsOnceAndARepeatNever) {
  Tap(Key::kE);
  EXPECT_TRUE(input.ButtonDown("interact") && input.ButtonUp("interact") && input.KeyDown(Key::kE));
  Frame();
  EXPECT_FALSE(input.ButtonDown("interact"));

  Hold(Key::kE);
  // A second press without a release is what a keyboard's repeat sends; it keeps the button held
  // but is no new press.
  Hold(Key::kE);
  EXPECT_TRUE(input.ButtonHeld("interact"));
  EXPECT_FALSE(input.ButtonDown("interact"));
  input.ReleaseAll();
  Frame();
  EXPECT_FALSE(input.ButtonHeld("interact"));
}

TEST_F(InputTest, AConsumedPressIsGoneUnderAllItsNames) {
  Tap(Key::kEscape);
  ASSERT_TRUE(input.ButtonDown("escape"));
  // Both names hang on the same key, so consuming one takes the press from the other and from the
  // key itself.
  input.ConsumeButton("nofish");
  EXPECT_FALSE(input.ButtonDown("escape") || input.KeyDown(Key::kEscape));
}

TEST_F(InputTest, APanelCanTakeTheLetters) {
  Tap(Key::kE);
  EXPECT_FALSE(input.ButtonDown("btnE"));

  // In this mode E answers just to its binding for letters and W no longer pushes its axis, while
  // Escape works as before.
  input.SetKeyboardMode(KeyboardMode::kLetters);
  Hold(Key::kW);
  Tap(Key::kE);
  EXPECT_TRUE(input.ButtonDown("btnE"));
  EXPECT_FALSE(input.ButtonDown("interact") || input.KeyDown(Key::kE));
  EXPECT_EQ(input.Axis("Vertical"), 0);
  Tap(Key::kEscape);
  EXPECT_TRUE(input.ButtonDown("escape"));
}

TEST_F(InputTest, KeysPushAnAxis) {
  Hold(Key::kW);
  Hold(Key::kUp);
  // Two keys pushing the same way do not add up: the axis stays at 0.5, and S then cancels it to
  // 0.
  EXPECT_EQ(input.Axis("Vertical"), 0.5F);
  Hold(Key::kS);
  EXPECT_EQ(input.Axis("Vertical"), 0);
  input.FeedKey(Key::kS, false);
  Hold(Key::kShift);
  EXPECT_EQ(input.Axis("Vertical"), 1);
}

TEST_F(InputTest, TheMouseTurnsTheSameAngleAtAnyFrameRate) {
  for (const int frames : {20, 60, 144}) {
    const float seconds = 1.0F / float(frames);
    Vec2 turned{0};
    for (int i = 0; i < frames; ++i) {
      input.FeedMouseMotion(Vec2(200, 100) * seconds);
      input.BeginFrame(seconds);
      // The axis is a speed, so it is multiplied by the frame's seconds. At 20 frames a second
      // each feeds 10, halved to 5 by the sensitivity, and 20 of them make 100; the vertical
      // motion changes its sign.
      turned += Vec2(input.Axis("MX"), input.Axis("MY")) * seconds;
    }
    EXPECT_NEAR(turned.x, 100, 0.01);
    EXPECT_NEAR(turned.y, -50, 0.01);
  }
  Frame();
  EXPECT_EQ(input.Axis("MX"), 0);
}

}  // namespace
}  // namespace lanista
