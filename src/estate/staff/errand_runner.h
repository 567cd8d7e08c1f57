#pragma once

#include <vector>

#include "estate/staff/staff_member.h"

namespace lanista {

// A workman who is sent into town for the day, where he goes from point to point until the night.
class ErrandRunner : public Workman {
 public:
  void OnFirstFrame() override;

  std::vector<Placement> workPositions;
  // The town gate, where the morning finds him.
  Placement enterCityTransformPos;

 protected:
  using Workman::Workman;

  void GoAboutWork() final;
  void NewWorkPos();

 private:
  size_t _randCount = 0;
};

}  // namespace lanista
