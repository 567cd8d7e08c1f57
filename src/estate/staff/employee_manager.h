#pragma once

#include <vector>

#include "engine/core/object.h"

namespace lanista {

class Architect;
class Bandit;
class StaffMember;
class Trader;

// Hires the staff and counts their nights. They are paid once, on signing.
class EmployeeManager : public Manager<EmployeeManager> {
 public:
  struct Contract {
    StaffMember& person;
    // Inside the contract panel.
    Object& page;
    float price;
  };

  void OpenContractPanel(const StaffMember& person);
  void AcceptPanel(size_t contract);
  void SalaryTime();

  // In the order in which their nights are counted.
  std::vector<Contract> contracts;
  Wire<Architect> architect{this, "architect"};
  Wire<Trader> trader{this, "trader"};
  Wire<Bandit> bandit{this, "bandit"};
};

}  // namespace lanista
