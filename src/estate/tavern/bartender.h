#pragma once

#include <vector>

#include "engine/core/object.h"

namespace lanista {

class Animator;
class AudioSource;
class HeadLook;
class Walker;

enum class BartenderEnum : uint8_t { Idle, Service };

// A hostess. She roams the tavern until she is booked, and then leads the way to the alcove.
class Bartender : public Component {
 public:
  void ServiceTime();
  void ResetGirl();
  // The event of her greeting.
  void kissSfx();

  void OnFirstFrame() override;
  void OnFrame() override;

  BartenderEnum myEnum = BartenderEnum::Idle;
  Placement bedPositions;
  // Her roaming points: at least two.
  std::vector<Placement> bartenderTransform;
  Wire<Object> playerPos{this, "playerPos"};
  Wire<Object> playerHead{this, "playerHead"};
  Wire<Walker> walker{this, "walker"};
  Wire<HeadLook> myHeadLook{this, "myHeadLook"};
  Wire<AudioSource> voice{this, "voice"};

 private:
  float PlayerDist() const;
  void Roam();
  void newRand();
  Routine Serve();

  size_t point_ = 0;
};

// The private scene, which all the hostesses share: a drawn curtain.
class BartenderManager : public Manager<BartenderManager> {
 public:
  Routine StartBartender();

  // The one who is booked. There is never a second.
  Bartender* selectedBartender = nullptr;
  Wire<Object> actionCamObj{this, "actionCamObj"};
  // On the curtain, which is shown for the scene only.
  Wire<Animator> bedAnim{this, "bedAnim"};
  Wire<Object> gameCanvas{this, "gameCanvas"};

 private:
  void SetCutAway(bool on);
};

}  // namespace lanista
