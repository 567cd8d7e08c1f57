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

// Keeps a character's name tag turned to the player, and hides it from afar.
class LookPlayer : public Component {
 public:
  void OnFrame() override;

  Wire<Object> playerNameTxt{this, "playerNameTxt"};
  Wire<Object> playerPos{this, "playerPos"};
  // Someone else decides when the tag is shown.
  bool isArchitect = false;
};

// Turns its object to whichever of the arena's cameras is on.
class LookActiveCamera : public Component {
 public:
  void OnFrame() override;

  Wire<Object> sitCamera{this, "sitCamera"};
  Wire<Object> freeCamera{this, "freeCamera"};
};

}  // namespace lanista
