/*
 * Keeps the tournament tier and the countdown of days to the next tournament, and opens the two
 * fight panels. Both numbers live in the store and are mirrored in fields. SleepMethod moves the
 * countdown on by a day, RaiseTier and ScheduleTournament set up what follows, and BeginDay shows
 * either the duel or the tournament. OnFrame derives the sign's texts and entries from that state.
 */
#include "arena/calendar/war_sign.h"

#include <algorithm>
#include <limits>

#include "arena/calendar/duel_manager.h"
#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"
#include "foundation/messages/messages.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

bool CanOpen(const Object& panel) {
  // The sign must be in view and the panel not yet open.
  return PlayerController::Instance->signCamera->IsShown() && !panel.IsShown();
}

}  // namespace

void WarSign::OnFirstFrame() {
  // A new game has no tier stored, and the poster lookup needs at least 1.
  if (Store().Get(keys::kTournamentNumber) < 1) Store().Set(keys::kTournamentNumber, 1);
  tournamentNumber = Store().Get(keys::kTournamentNumber);
  SetTournamentVisuals();
  LoadCountdown();
  CallLater(&WarSign::CheckStatus, 1);
}

void WarSign::SetTournamentVisuals() {
  for (Object* poster : tournement) poster->Hide();
  // Tier 1 shows the first poster, and tiers beyond the last poster keep showing it. A tier of 0
  // would wrap around to a huge index.
  tournement[std::min(size_t(tournamentNumber), tournement.size()) - 1].Show();
  tierTxt->SetText(Plain(tournamentNumber));
}

void WarSign::LoadCountdown() { tournamentDay = std::max(Store().Get(keys::kTournamentDay), 0); }

void WarSign::CheckStatus() {
  LoadCountdown();
  if (tournamentDay == 0) BeginDay();
}

void WarSign::BeginDay() {
  noReadyTournamentObj->SetActive(tournamentDay != 0);
  // Duels are offered while days remain; at 0 the tournament takes their place and gets new
  // opponents.
  duelObj->SetActive(tournamentDay != 0);
  if (tournamentDay == 0) DuelManager::Instance->TournamentStatsRandom();
}

void WarSign::SleepMethod() {
  // Counts down before BeginDay, so going from 1 to 0 opens the tournament that same morning. At 0
  // it stays there until ScheduleTournament sets new days.
  if (tournamentDay > 0) --tournamentDay;
  BeginDay();
  duelTime = true;
  Store().Set(keys::kTournamentDay, tournamentDay);
}

void WarSign::RaiseTier() {
  // Stops at the largest int, as going past it would be undefined behaviour.
  if (tournamentNumber < std::numeric_limits<int>::max()) ++tournamentNumber;
  Store().Set(keys::kTournamentNumber, tournamentNumber);
  SetTournamentVisuals();
}

// Stored at once, or a game continued before the night would have to fight again.
void WarSign::ScheduleTournament(int days) {
  tournamentDay = days;
  Store().Set(keys::kTournamentDay, days);
  // OnFrame disables the tournament entry while this is shown. The duel entry waits for the next
  // BeginDay.
  noReadyTournamentObj->Show();
}

void WarSign::EnterTournamentBtn() {
  PlayerController& player = *PlayerController::Instance;
  if (CanOpen(*player.tournamentPanel)) player.OpenPanel(*player.tournamentPanel);
}

void WarSign::EnterDuelBtn() {
  PlayerController& player = *PlayerController::Instance;
  if (!CanOpen(*player.duelPanel)) return;
  // Tested after CanOpen, so the warning appears only when the panel could otherwise open.
  if (!duelTime) return Warn("You can't do more duello today"_t);
  player.OpenPanel(*player.duelPanel);
}

void WarSign::OnFrame() {
  const std::string countdown =
      tournamentDay < 1 ? std::string(Tr("Today"_t)) : DayCount(Plain(tournamentDay));
  for (Label* label : tournamentDayTxt) label->SetText(countdown);
  signView->SetActive(PlayerController::Instance->signCamera->IsShown());
  tournamentEntry->SetInteractable(!noReadyTournamentObj->IsShown());
  duelEntry->SetActive(duelObj->IsShown());
}

}  // namespace lanista
