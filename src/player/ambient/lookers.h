#pragma once

#include "engine/core/object.h"

namespace lanista {

class HeadLook;

// Turns a character's head to the player's when he is near.
class NpcLookPlayer : public Component {
 public:
  void OnFrame() override;
  void OnDisabled() override;

  Wire<Object> eyeNpc{this, "eyeNpc"};
  Wire<Object> playerHead{this, "playerHead"};
  Wire<HeadLook> headLookController{this, "headLookController"};
};

// Hides a character's name tag from afar. Being a widget, it faces every camera by itself.
class LookPlayer : public Component {
 public:
  void OnFrame() override;

  Wire<Object> playerNameTxt{this, "playerNameTxt"};
  Wire<Object> playerPos{this, "playerPos"};
};

}  // namespace lanista
