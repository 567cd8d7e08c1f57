/*
 * Keeps each contract in the store as a word and a count of nights, from which the first frame
 * restores a hired man's state. Workmen are then steered anew each frame.
 */
#include "estate/staff/staff_member.h"

#include "engine/store/settings_store.h"
#include "player/ambient/walker.h"

namespace lanista {
namespace {

constexpr std::string_view kEmployed = "employed";
constexpr std::string_view kEnded = "no";
constexpr float kAtTheSpot = 0.3F;

}  // namespace

StaffMember::StaffMember(std::string_view kind)
    : contractKey_(std::string(kind) + "employee"), nightsKey_(contractKey_ + "day") {}

void StaffMember::SignContract() {
  Store().Set(StringKey{contractKey_}, kEmployed);
  // Signing sets the count and does not add to it: 3 becomes 2, 1 and 0, and the third night ends
  // the contract.
  Store().Set(IntKey{nightsKey_}, kContractNights);
}

void StaffMember::CountNight() {
  if (!IsUnderContract()) return;
  Store().Add(IntKey{nightsKey_}, -1);
  if (Store().Get(IntKey{nightsKey_}) > 0) return;
  Store().Set(StringKey{contractKey_}, kEnded);
  Fired();
}

bool StaffMember::IsUnderContract() const { return Store().Get(StringKey{contractKey_}) == kEmployed; }

bool StaffMember::HasContractEnded() const { return Store().Get(StringKey{contractKey_}) == kEnded; }

void Workman::OnFirstFrame() {
  if (!IsUnderContract()) return;
  Employee();
  walker->PutAt(idlePos);
}

void Workman::OnFrame() {
  hireMarker->SetActive(IsForHire());
  if (!IsForHire()) GoAboutWork();
  // This comes after GoAboutWork(), so an open panel overrides the walk just ordered.
  if (IsForHire() || panel->IsShown()) walker->Stand();
}

bool Workman::HeadFor(const Placement& spot) {
  walker->WalkTo(spot);
  // Both tests are needed: he may pass close by while walking, or be halted far off.
  return !walker->IsWalking() && Distance(Owner().Position(), spot.position) < kAtTheSpot;
}

void Mediscus::OnFirstFrame() {
  if (IsUnderContract()) Employee();
}

}  // namespace lanista
