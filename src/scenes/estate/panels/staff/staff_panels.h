#pragma once

#include <array>

namespace lanista {
class Architect;
class Bandit;
class Blacksmith;
class EmployeeManager;
class StaffMember;
class Trader;
}  // namespace lanista

namespace lanista::scenes {

struct Estate;

// Of the architect, the blacksmith, the doctore, the trader, the bandit and the medic.
void AddContractPanel(const Estate& estate, EmployeeManager& employer,
                      const std::array<StaffMember*, 6>& staff);
void AddArchitectPanel(const Estate& estate, Architect& architect);
void AddBlacksmithPanel(const Estate& estate, Blacksmith& smith);
void AddTraderPanel(const Estate& estate, Trader& trader);
void AddBanditPanel(const Estate& estate, Bandit& bandit);

}  // namespace lanista::scenes
