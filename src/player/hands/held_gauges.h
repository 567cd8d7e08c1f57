#pragma once

#include "engine/core/component.h"

namespace lanista {

class Label;
class Slider;

// The water in the bucket, or the rod's wear and the worms, while that is what the player holds.
class HeldGauges : public Component {
 public:
  void OnFrame() override;

  Wire<Object> bucketbg{this, "bucketbg"};
  Wire<Slider> blueBucketimg{this, "blueBucketimg"};
  Wire<Object> fishingHud{this, "fishingHud"};
  Wire<Label> wormInfo{this, "wormInfo"};
  Wire<Slider> rodDurationSlider{this, "rodDurationSlider"};
  Wire<Label> rodDurationValue{this, "rodDurationValue"};
};

}  // namespace lanista
