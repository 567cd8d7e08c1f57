/*
 * Takes orders for buildings and keeps the panel's buttons in step with them. An order is paid for
 * first, then handed to the architect through myEnum and recorded in the store. Sheds go in
 * sequence, with shedCount choosing the one button that is shown, while the other buttons lock
 * once their building stands.
 */
#include "estate/construction/architect_manager.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "estate/construction/architect.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr IntKey kNextShed{"shedcount"};

}  // namespace

void ArchitectManager::ActivePanel(size_t tab) {
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i].SetActive(i == tab);
    activeMarks[i].SetActive(i == tab);
  }
}

void ArchitectManager::Order(ArchitectEnums building) { TryOrder(building); }

void ArchitectManager::OrderShed(int number) {
  if (!TryOrder(ShedNumber(number))) return;
  shedCount = number + 1;
  Store().Set(kNextShed, shedCount);
}

// The order is stored with the payment, so a game left during construction loads with the building standing.
bool ArchitectManager::TryOrder(ArchitectEnums building) {
  const BuildingPlan& plan = PlanOf(building);
  // A refused payment returns before anything else happens, so the architect's state, the record
  // and shedCount stay as they were.
  if (!TryPay(Store(), plan.cost)) {
    Warn("Not enough material to do this"_t, {.english = 2});
    return false;
  }
  architect->myEnum = building;
  PlayerController::Instance->CloseArchitectPanelButton();
  Store().Set(plan.key, kOrdered);
  return true;
}

// The stored number is held within 1 to 8. At 8 all seven sheds have been ordered, so OnFrame
// shows no shed button, only endShedObj.
void ArchitectManager::OnFirstFrame() { shedCount = std::clamp(Store().Get(kNextShed), 1, kShedCount + 1); }

void ArchitectManager::OnFrame() {
  for (const auto& [building, button] : buildButtons) {
    if (architect->Building(building).IsShown()) button.SetInteractable(false);
  }
  // This runs on every frame while the barn stands, so Complete has to bear being called again and
  // again.
  if (architect->Building(ArchitectEnums::BuildBarn).IsShown()) quest::kBuildBarn.Complete(Store());
  for (int shed = 1; shed <= kShedCount; ++shed) shedButtons[size_t(shed - 1)].SetActive(shed == shedCount);
  endShedObj->SetActive(shedCount > kShedCount);
}

}  // namespace lanista
