#include "engine/platform/frame_pacing.h"

#include <gtest/gtest.h>

namespace lanista {
namespace {

TEST(FramePacing, SleepsOutTheRestOfARefreshOnlyWhereThereIsOne) {
  struct Case {
    int refreshRate;
    double elapsed;
    int sleep;
  };
  for (const Case& c :
       {Case{0, 0.001, 0},  // a virtual display, whose frames come as fast as they are drawn
        Case{60, 0.005, 11}, Case{120, 0.001, 6}, Case{60, 0.0155, 0},  // too little left to be worth a sleep
        Case{60, 0.030, 0}}) {
    EXPECT_EQ(MillisecondsToSleep(c.refreshRate, c.elapsed), c.sleep)
        << c.refreshRate << " Hz, " << c.elapsed;
  }
}

}  // namespace
}  // namespace lanista
