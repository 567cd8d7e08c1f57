#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lanista::passes {

// A few threads that share out a batch of tasks, the one that began it among them once it finishes it. Each
// takes the next task left, so one that wakes late finds less to do, or nothing.
class Crew {
 public:
  explicit Crew(int helpers) {
    for (int helper = 0; helper < helpers; ++helper) threads_.emplace_back([this] { Serve(); });
  }
  ~Crew() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Has the helpers take up the tasks, and returns at once.
  void Begin(size_t count, const std::function<void(size_t)>& task) {
    {
      const std::lock_guard lock(mutex_);
      task_ = &task;
      count_ = count;
      next_ = 0;
      done_ = 0;
      ++round_;
    }
    wake_.notify_all();
  }
  // Takes up what is left, and returns once every task is done.
  void Finish() {
    std::unique_lock lock(mutex_);
    Work(lock);
    finished_.wait(lock, [&] { return done_ == count_; });
    task_ = nullptr;
  }

 private:
  // Holds the lock but while it works. Once all are done, none is under way and none can begin.
  void Work(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
      const size_t task = next_++;
      lock.unlock();
      (*task_)(task);
      lock.lock();
      if (++done_ == count_) finished_.notify_one();
    }
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    for (uint64_t seen = 0;;) {
      wake_.wait(lock, [&] { return quit_ || round_ != seen; });
      if (quit_) return;
      seen = round_;
      Work(lock);
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(size_t)>* task_ = nullptr;
  size_t count_ = 0;
  size_t next_ = 0;
  size_t done_ = 0;
  uint64_t round_ = 0;
  bool quit_ = false;
};

}  // namespace lanista::passes
