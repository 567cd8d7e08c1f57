#pragma once

#include "engine/core/object.h"

namespace lanista {

class Label;
class Slider;

// How far a job has come, from 0 to 100. Its object is shown only while the job goes on.
class WorkGauge : public Component {
 public:
  static constexpr float kDone = 100;

  bool IsRunning() const { return Owner().IsActive(); }
  void Start();
  // A frame's work. Once all is done, it hides itself and gives true.
  bool Advance(float pointsPerSecond);

  Wire<Slider> slider{this, "slider"};
  Wire<Label> percentTxt{this, "percentTxt"};
};

}  // namespace lanista
