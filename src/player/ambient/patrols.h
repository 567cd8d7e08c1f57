#pragma once

#include <vector>

#include "engine/core/object.h"

namespace lanista {

class AudioSource;
class HeadLook;
class Walker;

// A townsperson, who strolls from point to point and lingers at each.
class Civil : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<Placement> patrolPositions;
  Wire<Walker> walker{this, "walker"};
  Wire<AudioSource> mySource{this, "mySource"};

 private:
  void NewWalkSfx();
  void newPos();

  size_t _rand = 0;
  bool newSfx = true;
  bool checkNewPos = true;
};

// A sentry, who stops to look at the player when he comes close.
class LudusGuard : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<Placement> ludusgeneralPatrolPoints;
  Wire<Walker> walker{this, "walker"};
  Wire<HeadLook> myHeadLook{this, "myHeadLook"};
  Wire<Object> playerPos{this, "playerPos"};
  Wire<Object> playerHead{this, "playerHead"};

 private:
  void NewPatrol();

  size_t _randCount = 0;
};

}  // namespace lanista
