#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/helper_context.h"

namespace lanista::gl {

class Device;

// The driver compiles a shader for each state it is drawn with, at that first draw, and keeps what it
// compiled in its disk cache. Helper threads draw the combinations a launch needs, each in a context of its
// own, while the game loads; the frame then finds them in the cache instead of stalling on the compiler.
class WarmUp {
 public:
  struct Job {
    const ShaderSource* source;
    uint32_t features;
    // Sets the state the frame draws the combination with, and draws it once.
    std::function<void(Device&)> draw;
  };

  // The first job done quicker than this was found in the cache.
  static constexpr std::chrono::milliseconds kFromCache{80};

  // The jobs are taken in order, each by the first helper that is free. The slowest to compile should come
  // first.
  WarmUp(std::vector<HelperContext> contexts, std::vector<Job> jobs);
  ~WarmUp();
  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;

  // Before the frame first draws a combination: its first job, if no helper has begun it, is left to the
  // caller, and one under way is waited for, which is sooner than compiling it again.
  void Claim(const ShaderSource& source, uint32_t features);
  bool Finished();

 private:
  enum class State { kWaiting, kDrawing, kDone };

  void Help(const HelperContext& context);

  std::vector<HelperContext> contexts_;
  std::vector<Job> jobs_;
  std::vector<State> states_;
  size_t next_ = 0;
  size_t helping_ = 0;
  std::mutex mutex_;
  std::condition_variable drawn_;
  std::vector<std::thread> helpers_;
};

}  // namespace lanista::gl
