/*
 * Drives an Animator through a small graph whose clips each show one constant number, so the value
 * and the height of the object reveal which state is shown and how far a fade has gone. The tests
 * vary frame length, time scale, visibility and enabling, and count events to see that none is
 * lost or repeated.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/animator_graph.h"
#include "support/stage.h"

namespace lanista {
namespace {

// The pose ignores the time within the clip. The number appears both as the value and as a shift
// along y, so a half-done fade from 0 to 1 reads 0.5 in both.
AnimationClip Showing(float value, float length, bool loops, std::vector<AnimationClip::Event> events = {}) {
  return {.length = length,
          .loops = loops,
          .object =
              [value](float) {
                return ObjectPose{.shift = {0, value, 0}, .value = value};
              },
          .events = std::move(events)};
}

// The states show 0, 1, 2 and 3 in the order listed. A blow can start from any state, as its
// transition names no origin, and falls back to idle at its end; work loops until something else
// takes over.
GraphPtr WorkerGraph() {
  return std::make_shared<AnimatorGraph>(
      AnimatorGraph{{{"idle", Showing(0, 0, false)},
                     {"walk", Showing(1, 1, true)},
                     {"work", Showing(2, 0.4F, true, {{0, "lift"}, {0.3F, "hit"}})},
                     {"blow", Showing(3, 0.5F, false, {{0.25F, "hit"}})}},
                    {{.from = {"idle"}, .to = "walk", .when = {{"walk"}}, .fade = 1},
                     {.from = {"walk"}, .to = "idle", .when = {{"walk", false}}, .fade = 1},
                     {.from = {"idle"}, .to = "work", .trigger = "work"},
                     {.to = "blow", .trigger = "blow"},
                     {.from = {"blow"}, .to = "idle", .atEnd = true}}});
}

// The worker stands at height 10, to which a clip's shift is added. The plain members come before
// the stage, whose setup assigns the animator.
class AnimatorTest : public testing::Test {
 protected:
  Animator* animator = nullptr;
  int hits = 0;
  float value = -1;
  Stage stage{[this](World& world) {
    animator = &world.Root().AddChild("worker", {0, 10, 0}).Add<Animator>(WorkerGraph());
    animator->OnEvent("hit", [this] { ++hits; });
    animator->OnValue([this](float now) { value = now; });
  }};
};

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFrame) {
  int lifts = 0;
  animator->OnEvent("lift", [&] { ++lifts; });
  // Each case plays 15 s of clip time, that is 37.5 passes of 0.4 s: 38 begin, and 37 get as far
  // as the hit at 0.3. At scale 15 and 10 frames a second, one frame covers 1.5 s and so several
  // passes.
  for (const auto& [scale, framesPerSecond] : {std::pair{1, 144}, {15, 10}, {15, 60}}) {
    hits = lifts = 0;
    stage.GetWorld().SetTimeScale(float(scale));
    animator->Play("work");
    stage.Run(15.0F / float(scale), framesPerSecond);
    EXPECT_EQ(hits, 37) << scale << " at " << framesPerSecond;
    EXPECT_EQ(lifts, 38) << scale << " at " << framesPerSecond;
  }
}

TEST_F(AnimatorTest, OneLongFrameLandsABlowAndGoesOnToWhereTheBooleansLead) {
  stage.GetWorld().SetTimeScale(15);
  animator->SetBool("walk", true);
  animator->SetTrigger("blow");
  // A single frame of 1.5 s holds the hit at 0.25, the end at 0.5, the return to idle and the
  // start of the walk.
  stage.Run(0.1F, 10);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(animator->StateName(), "walk");
}

TEST_F(AnimatorTest, AHandlerThatLeavesTheStateOrHidesTheObjectEndsItsEvents) {
  stage.GetWorld().SetTimeScale(15);
  // This handler joins the fixture's counter and relies on running after it: the first hit reads 1
  // and changes state, the second reads 2 and hides the object. The frame of 1.5 s would otherwise
  // hold further hits.
  animator->OnEvent("hit", [this] { hits == 1 ? animator->Play("idle") : animator->Owner().Hide(); });
  for (int expected : {1, 2}) {
    animator->SetTrigger("work");
    stage.Run(0.2F, 10);
    EXPECT_EQ(hits, expected);
  }
}

TEST_F(AnimatorTest, AnUnusableTriggerDoesNotFireLater) {
  animator->SetBool("walk", true);
  stage.RunFrames(1);
  // Work starts from idle alone, so while walking the trigger must be dropped; if kept, it would
  // fire on the return to idle.
  animator->SetTrigger("work");
  animator->SetBool("walk", false);
  stage.Run(2);
  EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, AFadeCalledBackHalfwayNeverJumps) {
  animator->SetBool("walk", true);
  stage.Run(0.5F);
  EXPECT_NEAR(animator->Owner().Position().y, 10.5F, 0.01F);
  animator->SetBool("walk", false);
  for (int frame = 0; frame < 70; ++frame) {
    const float before = value;
    stage.RunFrames(1);
    // A steady fade moves about 0.017 in a frame; starting the way back from the full value of
    // walk would jump by 0.5.
    EXPECT_NEAR(value, before, 0.04F);
  }
  EXPECT_EQ(value, 0);
}

TEST_F(AnimatorTest, HidingForgetsTheStateButNotWhatIsSetMeanwhile) {
  animator->SetTrigger("work");
  animator->Owner().Hide();
  animator->SetBool("walk", true);
  animator->Owner().Show();
  // The walk is shown at once, without its fade of 1 s and before a frame has run.
  EXPECT_EQ(value, 1);

  animator->Owner().Hide();
  animator->SetTrigger("blow");
  stage.Run(1);
  animator->Owner().Show();
  // No time passes for the blow while hidden, so its hit is still to come.
  EXPECT_EQ(hits, 0);
  stage.Run(1);
  EXPECT_EQ(hits, 1);
}

TEST_F(AnimatorTest, DisabledOrPausedItFreezesUnlessOnRealTime) {
  animator->SetTrigger("work");
  animator->SetEnabled(false);
  animator->SetTrigger("blow");
  stage.Run(1);
  animator->SetEnabled(true);
  stage.GetWorld().SetTimeScale(0);
  stage.Run(1);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(animator->StateName(), "work");

  animator->UseRealTime();
  animator->SetSpeed(2);
  stage.Run(1);
  // Two seconds of clip time hold hits at 0.3, 0.7, 1.1, 1.5 and 1.9.
  EXPECT_EQ(hits, 5);
}

}  // namespace
}  // namespace lanista
