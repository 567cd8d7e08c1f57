/*
 * Sends a hired workman to his idle spot or, when busy, round his work points, with a random wait
 * before another is drawn.
 */
#include "estate/staff/errand_runner.h"

#include "engine/core/random.h"

namespace lanista {

void ErrandRunner::OnFirstFrame() {
  _randCount = Random().AnyIndex(workPositions.size());
  Workman::OnFirstFrame();
}

void ErrandRunner::GoAboutWork() {
  const bool arrived = HeadFor(IsIdle() ? idlePos : workPositions[_randCount]);
  // He counts as arrived for many frames, and the check keeps it to one pending call.
  if (arrived && !IsIdle() && !IsCallPending(&ErrandRunner::NewWorkPos))
    CallLater(&ErrandRunner::NewWorkPos, Random().Range(15, 30));
}

void ErrandRunner::NewWorkPos() { _randCount = Random().OtherIndex(_randCount, workPositions.size()); }

}  // namespace lanista
