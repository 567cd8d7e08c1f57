#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace lanista {

struct RunningRoutine;

// Timed behaviour that reads top to bottom. A member function returns a Routine, waits with
// `co_await Seconds(1)` and is run by Component::StartRoutine. A routine may `co_await` another.
// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
  };

  struct promise_type {
    RunningRoutine* running = nullptr;
    Frame caller;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A wait in scaled time. It ends after a later frame's OnFrame calls, so a wait of 0 ends next frame.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Frame frame) const;

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Names a started routine. It is harmless once the routine has ended.
struct RoutineHandle {
  uint64_t id = 0;
};

}  // namespace lanista
