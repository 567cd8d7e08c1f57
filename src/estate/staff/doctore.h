#pragma once

#include <vector>

#include "estate/staff/staff_member.h"

namespace lanista {

class HeadLook;

enum class DoctoreEnum { NoWork, Idle, Work };

// The trainer. Hired or not, he makes his round of the yard and stops for the player.
class Doctore : public Staff<DoctoreEnum> {
 public:
  Doctore() : Staff("doctore") {}

  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<Placement> patrolPos;
  Wire<Walker> walker{this, "walker"};
  Wire<HeadLook> myHeadlook{this, "myHeadlook"};
  Wire<Object> player{this, "player"};
  Wire<Object> playerEyePos{this, "playerEyePos"};

 private:
  void newrand();

  size_t rand_ = 0;
};

}  // namespace lanista
