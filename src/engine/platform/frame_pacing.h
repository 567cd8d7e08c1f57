#pragma once

namespace lanista {

// How long to sleep after a frame that took `elapsed` seconds, so that frames come no faster than the display
// refreshes, for a driver that does not wait for the refresh itself. A display that tells no refresh rate
// (0), such as a virtual one, has no refresh to wait out. Whole milliseconds, rounded down, so that a driver
// that does wait never loses a refresh by it.
int MillisecondsToSleep(int refreshRate, double elapsed);

}  // namespace lanista
