#pragma once

#include "engine/core/component.h"

namespace lanista {

class GladiatorPoop;

// Keypad shortcuts for filming: 1 cuts to a camera with no HUD, 2 cuts back, 5 hurries a gladiator's bowels.
class TrailerManager : public Component {
 public:
  void OnFrame() override;

  Wire<Object> trailerCamera{this, "trailerCamera"};
  Wire<Object> canvas{this, "canvas"};
  Wire<GladiatorPoop> gladiatorpoop{this, "gladiatorpoop"};

 private:
  void SetFilming(bool filming);
};

}  // namespace lanista
