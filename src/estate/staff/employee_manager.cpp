/*
 * Hiring runs through one panel with a page for each contract. Opening it picks the person's page,
 * and accepting takes the price before the contract begins. A separate nightly call counts down
 * whoever is under contract.
 */
#include "estate/staff/employee_manager.h"

#include "estate/construction/architect.h"
#include "foundation/cost.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "player/panels/player_controller.h"

namespace lanista {

void EmployeeManager::OpenContractPanel(const StaffMember& person) {
  PlayerController& player = *PlayerController::Instance;
  if (player.contractPanel->IsShown()) return;
  // Matched by address, so it must be the very object listed in contracts.
  for (const Contract& contract : contracts) contract.page.SetActive(&contract.person == &person);
  player.OpenPanel(*player.contractPanel);
}

void EmployeeManager::AcceptPanel(size_t contract) {
  StaffMember& person = contracts[contract].person;
  if (!TryPay(Store(), {.money = contracts[contract].price}))
    return Warn("You don't have enough money"_t, {.english = 1});
  person.Employee();
  // Without this stored contract, CountNight() would pass him over.
  person.SignContract();
  PlayerController::Instance->CloseContractPanelButton();
  if (person.Owner().Get<Architect>()) quest::kArchitect.Complete(Store());
}

void EmployeeManager::SalaryTime() {
  for (const Contract& contract : contracts) contract.person.CountNight();
}

}  // namespace lanista
