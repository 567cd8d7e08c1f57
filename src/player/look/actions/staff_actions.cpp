/*
 * Sends a talk with any of the staff through TalkTo, which chooses by the member's state: his own
 * panel when idle, the contract when for hire, otherwise the warning passed in. The public
 * functions differ only in that text.
 */
#include "player/look/actions/staff_actions.h"

#include "estate/staff/employee_manager.h"
#include "estate/staff/staff_member.h"
#include "foundation/messages/messages.h"
#include "player/look/kinds.h"

namespace lanista {
namespace {

void TalkTo(const Object& person, Text whenBusy) {
  const StaffMember& member = *person.Get<StaffMember>();
  PlayerController& player = *PlayerController::Instance;
  // The panel comes from the person's row in the kinds table, so each tag that leads here needs a
  // row with a panel.
  if (member.IsIdle()) return player.OpenPanel(*(player.*KindOf(person)->panel));
  if (member.IsForHire()) return EmployeeManager::Instance->OpenContractPanel(member);
  Warn(whenBusy, {.english = 1});
}

}  // namespace

void TalkToArchitect(Object& person) { TalkTo(person, "Architect is busy now"_t); }

void TalkToDoctore(Object& person) { TalkTo(person, "Doctore is busy now"_t); }

void TalkToBlacksmith(Object& person) { TalkTo(person, "Blacksmith is busy now"_t); }

void TalkToTrader(Object& person) { TalkTo(person, "Trader is busy now"_t); }

void TalkToBandit(Object& person) { TalkTo(person, "Bandit is busy now"_t); }

// He is never busy.
void TalkToMediscus(Object& person) { TalkTo(person, {}); }

}  // namespace lanista
