#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace lanista {

// When something waiting falls due: at a scaled time, and never in the frame that asked.
struct Alarm {
  double time = 0;
  uint64_t askedInFrame = 0;
};

struct RunningRoutine {
  const World& world;
  // None once it has been stopped.
  Component* owner;
  uint64_t id;
  Routine routine;
  // The innermost routine, which is the one to resume.
  Routine::Frame current;
  Alarm alarm;
  // When the step now running was due. The next wait counts from here, so long frames add no drift.
  double stepTime;
};

// Runs a scene's routines and delayed calls.
class Scheduler {
 public:
  explicit Scheduler(const World& world) : world_(world) {}

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;

  // `method` only names the call, for cancelling.
  void Schedule(Component& owner, Component::Method method, std::function<void()> call, float seconds);
  void Cancel(const Component& owner, Component::Method method);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, Component::Method method) const;

  void RunDue();

 private:
  struct DelayedCall {
    // None once it has fired or been cancelled.
    Component* owner;
    Component::Method method;
    std::function<void()> call;
    Alarm alarm;
  };

  bool IsDue(const Alarm& alarm) const;
  static void Resume(RunningRoutine& running);
  void FireDueCalls();

  const World& world_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<DelayedCall> calls_;
  uint64_t lastId_ = 0;
};

}  // namespace lanista
