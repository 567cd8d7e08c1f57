#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lanista {

// A mono sound, kept as its recipe. The device follows the recipe on a thread of its own when the clip is
// first wanted, so a game without a device never pays for it.
struct AudioClip {
  static constexpr int kSampleRate = 32000;

  std::string name;
  float seconds = 0;
  // Gives samples from -1 to 1.
  std::function<std::vector<float>()> synthesise;
};

using SoundPtr = std::shared_ptr<const AudioClip>;
using SoundList = std::vector<SoundPtr>;

}  // namespace lanista
