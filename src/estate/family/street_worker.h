#pragma once

#include <vector>

#include "estate/family/family_member.h"

namespace lanista {

class Label;

// Earns coins in town, a step at each place before moving on to another.
class StreetWorker : public FamilyWorker {
 public:
  void OnFirstFrame() override;

  std::vector<Placement> workPositions;
  float earnedMoney = 0;
  Wire<Label> earnedMoneyTxt{this, "earnedMoneyTxt"};

 protected:
  StreetWorker() : FamilyWorker({.rest = 1, .work = 1}) {}

  void ChooseAnotherPlace();
  // Which he may well resent.
  void HandOverMoney();
  Placement WorkPlace() const override { return workPositions[randCount_]; }
  void RefreshPanel() override;

 private:
  size_t randCount_ = 0;
};

}  // namespace lanista
