#pragma once

#include <cmath>
#include <functional>

#include "engine/engine.h"

namespace lanista {

// An engine running one small scene, for tests of a few components.
class Stage : public Engine {
 public:
  explicit Stage(std::function<void(World&)> build, const Options& options = {})
      : Engine({{"Stage", std::move(build)}}, options) {}

  void Run(float realSeconds, int framesPerSecond = 60) {
    for (long i = std::lround(realSeconds * float(framesPerSecond)); i > 0; --i)
      Frame(1.0F / float(framesPerSecond));
  }
  void RunFrames(int count) { Run(float(count) / 60); }
};

}  // namespace lanista
