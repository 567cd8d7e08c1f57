/*
 * Runs a single worker thread that moves clips from the orders to the finished list. One mutex
 * guards both lists and the baking flag, and one condition variable announces new orders and
 * finished work alike.
 */
#include "engine/audio/clip_baker.h"

#include <algorithm>
#include <utility>

namespace lanista {
namespace {

std::vector<int16_t> Bake(const AudioClip& clip) {
  std::vector<int16_t> samples;
  // Too loud a sample is cut, not wrapped: 1.5 becomes 32767.
  for (const float sample : clip.synthesise())
    samples.push_back(int16_t(std::clamp(sample, -1.0F, 1.0F) * 32767));
  return samples;
}

}  // namespace

ClipBaker::ClipBaker() : thread_([this](const std::stop_token& stop) { Work(stop); }) {}

void ClipBaker::Order(SoundPtr clip) {
  const std::scoped_lock lock(mutex_);
  orders_.push_back(std::move(clip));
  changed_.notify_all();
}

std::vector<ClipBaker::Baked> ClipBaker::TakeFinished() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(finished_, {});
}

void ClipBaker::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return orders_.empty() && !baking_; });
}

void ClipBaker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
    const auto shortest = std::ranges::min_element(orders_, {}, &AudioClip::seconds);
    Baked baked{*shortest};
    orders_.erase(shortest);
    // Marks the clip that is now in neither list, or WaitUntilIdle would return too early.
    baking_ = true;
    // Synthesis runs unlocked, so Order and TakeFinished need not wait for it.
    lock.unlock();
    baked.samples = Bake(*baked.clip);
    lock.lock();
    baking_ = false;
    finished_.push_back(std::move(baked));
    changed_.notify_all();
  }
}

}  // namespace lanista
