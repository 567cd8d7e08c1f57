#pragma once

#include "engine/core/component.h"

namespace lanista {

// On the trigger of the water thrown from the bucket: it wakes sleepers and washes messes away.
class WaterCollider : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lanista
