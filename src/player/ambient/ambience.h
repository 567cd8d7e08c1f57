#pragma once

#include "engine/core/component.h"

namespace lanista {

class AudioSource;

// Fades a looping sound between its loudness by day and by night.
class Ambience : public Component {
 public:
  Ambience(float byDay, float byNight) : byDay_(byDay), byNight_(byNight) {}

  void OnFirstFrame() override;
  void OnFrame() override;

  Wire<AudioSource> source{this, "source"};

 private:
  float Wanted() const;

  float byDay_;
  float byNight_;
};

}  // namespace lanista
