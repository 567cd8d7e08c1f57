/*
 * Holds the street worker's coins and his current place, an index into workPositions. It is drawn
 * at the start and again by ChooseAnotherPlace, and WorkPlace uses it unchecked, so the list must
 * not be empty.
 */
#include "estate/family/street_worker.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"

namespace lanista {

void StreetWorker::OnFirstFrame() { randCount_ = Random().AnyIndex(workPositions.size()); }

void StreetWorker::ChooseAnotherPlace() {
  randCount_ = Random().OtherIndex(randCount_, workPositions.size());
  MoveOn();
}

void StreetWorker::HandOverMoney() {
  Store().Add(keys::kMoney, std::exchange(earnedMoney, 0.0F));
  if (Random().Chance(0.5F)) Tire(5, 14);
}

void StreetWorker::RefreshPanel() {
  earnedMoneyTxt->SetText(Plain(earnedMoney));
  takeBtn->SetInteractable(earnedMoney >= 1);
}

}  // namespace lanista
