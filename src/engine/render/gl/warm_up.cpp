#include "engine/render/gl/warm_up.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include <malloc.h>

#include "engine/render/gl/device.h"

namespace lanista::gl {
namespace {

void Trim() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

WarmUp::WarmUp(std::vector<HelperContext> contexts, std::vector<Job> jobs)
    : contexts_(std::move(contexts)), jobs_(std::move(jobs)), states_(jobs_.size(), State::kWaiting) {
  helping_ = contexts_.size();
  for (const HelperContext& context : contexts_) helpers_.emplace_back([this, &context] { Help(context); });
}

WarmUp::~WarmUp() {
  {
    const std::scoped_lock lock(mutex_);
    next_ = jobs_.size();
  }
  for (std::thread& helper : helpers_) helper.join();
}

// The frame first draws a combination as its first job does. Later jobs draw it in other states, which the
// driver compiles apart, and are left to the helpers.
void WarmUp::Claim(const ShaderSource& source, uint32_t features) {
  std::unique_lock lock(mutex_);
  const auto first = std::ranges::find_if(
      jobs_, [&](const Job& job) { return job.source == &source && job.features == features; });
  if (first == jobs_.end()) return;
  State& state = states_[size_t(first - jobs_.begin())];
  if (state == State::kWaiting) state = State::kDone;
  drawn_.wait(lock, [&] { return state == State::kDone; });
}

bool WarmUp::Finished() {
  const std::scoped_lock lock(mutex_);
  return helping_ == 0;
}

void WarmUp::Help(const HelperContext& context) {
  if (context.makeCurrent()) {
    {
      for (;;) {
        size_t job = 0;
        {
          const std::scoped_lock lock(mutex_);
          while (next_ < jobs_.size() && states_[next_] != State::kWaiting) ++next_;
          if (next_ == jobs_.size()) break;
          job = next_++;
          states_[job] = State::kDrawing;
        }
        const auto start = std::chrono::steady_clock::now();
        // A combination the driver refuses is reported where the frame compiles it. Each job's programs go
        // with it: the cache holds what they were compiled to, and the driver holds much besides for each.
        try {
          Device device;
          jobs_[job].draw(device);
          glFinish();
        } catch (const std::exception&) {
        }
        // The first job is the slowest of all, so done quickly it was in the cache, and so would the rest be:
        // the game's thread reads them from there as fast as a helper would. Another helper's first job may
        // be a quick one whatever the cache holds.
        const bool cached = job == 0 && std::chrono::steady_clock::now() - start < kFromCache;
        {
          const std::scoped_lock lock(mutex_);
          states_[job] = State::kDone;
          if (cached) next_ = jobs_.size();
        }
        drawn_.notify_all();
      }
    }
  }
  context.release();
  const std::scoped_lock lock(mutex_);
  // What the compiler freed would otherwise stay with the helpers' memory pools while the game loads on.
  if (--helping_ == 0) Trim();
}

}  // namespace lanista::gl
