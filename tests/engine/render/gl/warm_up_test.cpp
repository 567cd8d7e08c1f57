#include "engine/render/gl/warm_up.h"

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/gl_window.h"
#include "engine/render/gl/shaders.h"

namespace lanista::gl {
namespace {

class WarmUpTest : public testing::Test {
 protected:
  // Runs until the helpers are done.
  static void Finish(WarmUp& warmUp) {
    while (!warmUp.Finished()) std::this_thread::yield();
  }

  GlWindow window{GlWindow::Kind::kOffscreen, "", {16, 16}};
};

TEST_F(WarmUpTest, WhatNoHelperHasBegunIsLeftToTheGameAndWhatIsUnderWayIsWaitedFor) {
  std::promise<void> begun;
  std::promise<void> mayEnd;
  std::atomic<bool> ended = false;
  std::atomic<bool> secondDrawn = false;
  WarmUp warmUp(window.HelperContexts(1), {{&kSkyShader, 0,
                                            [&](Device&) {
                                              begun.set_value();
                                              mayEnd.get_future().wait();
                                              ended = true;
                                            }},
                                           {&kCloudShader, 0, [&](Device&) { secondDrawn = true; }}});
  begun.get_future().wait();
  warmUp.Claim(kCloudShader, 0);
  // Late enough that a claim that did not wait would come back first.
  std::thread ender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    mayEnd.set_value();
  });
  warmUp.Claim(kSkyShader, 0);
  EXPECT_TRUE(ended);
  ender.join();
  Finish(warmUp);
  EXPECT_FALSE(secondDrawn);
}

// The frame draws a combination first as its first job does; a later job draws it in another state, which the
// driver compiles apart, and is still drawn by a helper.
TEST_F(WarmUpTest, AClaimLeavesTheCombinationsLaterJobsToTheHelpers) {
  std::promise<void> begun;
  std::promise<void> mayEnd;
  std::atomic<int> firstDrawn = 0;
  std::atomic<int> laterDrawn = 0;
  WarmUp warmUp(window.HelperContexts(1), {{&kSkyShader, 0,
                                            [&](Device&) {
                                              begun.set_value();
                                              mayEnd.get_future().wait();
                                              // Slow, as a compile is.
                                              std::this_thread::sleep_for(WarmUp::kFromCache * 2);
                                            }},
                                           {&kBlurShader, 0, [&](Device&) { ++firstDrawn; }},
                                           {&kCloudShader, 0, [](Device&) {}},
                                           {&kBlurShader, 0, [&](Device&) { ++laterDrawn; }}});
  begun.get_future().wait();
  warmUp.Claim(kBlurShader, 0);
  mayEnd.set_value();
  Finish(warmUp);
  EXPECT_EQ(firstDrawn, 0);
  EXPECT_EQ(laterDrawn, 1);
}

// A first job that comes back quicker than a compile was held by the cache, and so are the rest.
TEST_F(WarmUpTest, HelpersStopWhenTheirFirstJobCameFromTheCache) {
  for (const bool cached : {true, false}) {
    std::atomic<int> drawn = 0;
    const auto draw = [&](Device&) {
      if (!cached) std::this_thread::sleep_for(WarmUp::kFromCache * 2);
      ++drawn;
    };
    WarmUp warmUp(window.HelperContexts(1), {{&kSkyShader, 0, draw}, {&kCloudShader, 0, draw}});
    Finish(warmUp);
    EXPECT_EQ(drawn, cached ? 1 : 2) << cached;
  }
}

// Only the first job is known to be slow: another helper may begin with a quick one whatever the cache holds.
TEST_F(WarmUpTest, AQuickJobThatComesSecondStopsNoHelper) {
  std::atomic<int> drawn = 0;
  const auto slow = [&](Device&) {
    std::this_thread::sleep_for(WarmUp::kFromCache * 2);
    ++drawn;
  };
  const auto quick = [&](Device&) { ++drawn; };
  WarmUp warmUp(
      window.HelperContexts(2),
      {{&kSkyShader, 0, slow}, {&kCloudShader, 0, quick}, {&kBlurShader, 0, slow}, {&kUiShader, 0, slow}});
  Finish(warmUp);
  EXPECT_EQ(drawn, 4);
}

}  // namespace
}  // namespace lanista::gl
