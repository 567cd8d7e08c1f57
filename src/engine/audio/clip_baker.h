#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lanista {

// Turns clips into samples on a background thread, shortest first: a click never queues behind a crowd.
class ClipBaker {
 public:
  struct Baked {
    SoundPtr clip;
    std::vector<int16_t> samples;
  };

  ClipBaker();

  void Order(SoundPtr clip);
  std::vector<Baked> TakeFinished();
  void WaitUntilIdle();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<SoundPtr> orders_;
  std::vector<Baked> finished_;
  bool baking_ = false;
  // Last, so that it is joined before the rest goes.
  std::jthread thread_;
};

}  // namespace lanista
