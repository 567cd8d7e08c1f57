/*
 * Runs coroutines and delayed calls against the world's scaled clock. Start runs a routine up to
 * its first wait, which leaves an Alarm in its RunningRoutine; RunDue later resumes those that are
 * due, after firing the due calls. An owner of null marks an entry as finished or stopped, and
 * RunDue erases such entries at its end.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/world.h"

namespace lanista {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  // A finished inner routine passes control straight to its caller. If the outermost one ends, or
  // the routine was stopped during this step, nothing is resumed and the entry is left for RunDue
  // to free.
  if (promise.caller && promise.running->owner) return promise.running->current = promise.caller;
  promise.running->owner = nullptr;
  return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
  // The inner routine shares its caller's RunningRoutine, so one alarm and one owner serve the
  // whole chain. Returning its frame starts it at once.
  frame_.promise() = {caller.promise().running, caller};
  return caller.promise().running->current = frame_;
}

void Seconds::await_suspend(Routine::Frame frame) const {
  RunningRoutine& running = *frame.promise().running;
  const World& world = running.world;
  // A time of -1 means the next frame, whatever the clock says; Resume recognises it by its sign.
  running.alarm = {seconds_ > 0 ? running.stepTime + seconds_ : -1, world.FrameNumber()};
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const Routine::Frame frame = routine.frame_;
  // Each entry has its own allocation, so this reference stays valid if the routine starts others
  // and routines_ grows.
  RunningRoutine& running = *routines_.emplace_back(
      new RunningRoutine{world_, &owner, ++lastId_, std::move(routine), frame, {}, world_.Time()});
  frame.promise().running = &running;
  frame.resume();
  return {running.id};
}

// Stopping only marks. The frames are freed in RunDue, where none of them can be executing.
void Scheduler::Stop(RoutineHandle handle) {
  for (const auto& running : routines_) {
    if (running->id == handle.id) running->owner = nullptr;
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& running : routines_) {
    if (running->owner == &owner) running->owner = nullptr;
  }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& running) { return running->id == handle.id && running->owner; });
}

void Scheduler::Schedule(Component& owner, Component::Method method, std::function<void()> call,
                         float seconds) {
  calls_.push_back(
      {&owner, method, std::move(call), {world_.Time() + (seconds > 0 ? seconds : 0), world_.FrameNumber()}});
}

void Scheduler::Cancel(const Component& owner, Component::Method method) {
  for (DelayedCall& call : calls_) {
    if (call.owner == &owner && call.method == method) call.owner = nullptr;
  }
}

void Scheduler::CancelAll(const Component& owner) {
  for (DelayedCall& call : calls_) {
    if (call.owner == &owner) call.owner = nullptr;
  }
}

bool Scheduler::IsPending(const Component& owner, Component::Method method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& call) { return call.owner == &owner && call.method == method; });
}

void Scheduler::RunDue() {
  FireDueCalls();
  // By index: a step may start further routines.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->owner && IsDue(routines_[i]->alarm)) Resume(*routines_[i]);
  }
  std::erase_if(routines_, [](const auto& running) { return !running->owner; });
}

bool Scheduler::IsDue(const Alarm& alarm) const {
  constexpr double kRoundingSlack = 1e-6;
  return alarm.askedInFrame < world_.FrameNumber() && alarm.time <= world_.Time() + kRoundingSlack;
}

void Scheduler::Resume(RunningRoutine& running) {
  const World& world = running.world;
  const bool waitedAFrame = running.alarm.time < 0;
  // The step counts from when it was due: due at 1.00 but resumed at 1.02, a wait of 0.1 ends at
  // 1.10, not 1.12. The lower limit is the start of this frame, so waits shorter than a frame
  // cannot pile up an ever larger lag.
  running.stepTime =
      waitedAFrame ? world.Time() : std::max(running.alarm.time, world.Time() - world.DeltaTime());
  running.current.resume();
}

// Earliest first, so that a long frame keeps the order that short ones would give.
void Scheduler::FireDueCalls() {
  while (true) {
    DelayedCall* next = nullptr;
    for (DelayedCall& call : calls_) {
      if (call.owner && IsDue(call.alarm) && (!next || call.alarm.time < next->alarm.time)) next = &call;
    }
    if (!next) break;
    // Marked as fired before it runs, so the call may schedule the same method again. It is moved
    // out first because new entries can reallocate calls_. They carry this frame's number and are
    // not due yet, so the loop ends.
    next->owner = nullptr;
    const std::function<void()> call = std::move(next->call);
    call();
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace lanista
