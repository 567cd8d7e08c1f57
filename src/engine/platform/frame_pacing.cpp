/*
 * Turns what is left of a display refresh into milliseconds to sleep.
 */
#include "engine/platform/frame_pacing.h"

namespace lanista {

int MillisecondsToSleep(int refreshRate, double elapsed) {
  if (refreshRate <= 0) return 0;
  const double spare = 1.0 / refreshRate - elapsed;
  // At 60 Hz, 10 ms of work leave 6.67; less 0.5, that is 6.
  return spare > 0.002 ? int(spare * 1000 - 0.5) : 0;
}

}  // namespace lanista
