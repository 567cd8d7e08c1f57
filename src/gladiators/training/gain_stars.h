#pragma once

#include <array>

#include "engine/core/component.h"
#include "gladiators/main_stat.h"

namespace lanista {

// The stars over a trainee's head, one for each thing that he is gaining. They pop up anew now and then.
class GainStars : public Component {
 public:
  // The first four are those of MainStat.
  enum class Star { kAgility, kDefense, kStrength, kVitality, kExperience };
  static Star Of(MainStat stat) { return Star(stat); }

  // Hides them all, and lets each show after a few seconds.
  void Begin();
  void Clear();
  // Each frame of a gain. A star that is due shows, and stays for a time between the two bounds.
  void Offer(Star star, float leastSeconds = 15, float mostSeconds = 20);

  void OnFrame() override;

  // In the order of Star.
  WireList<Object> stars{this, "stars"};

 private:
  struct Timer {
    float untilDue = 0;
    float shownFor = 0;
  };

  std::array<Timer, 5> timers_{};
};

}  // namespace lanista
