#pragma once

#include "engine/core/object.h"

namespace lanista {

class Button;
class Label;

// The board in front of the arena: the way into every duel and tournament, and the keeper of their calendar.
class WarSign : public Manager<WarSign> {
 public:
  static constexpr int kDaysAfterDeath = 4;

  void EnterTournamentBtn();
  void EnterDuelBtn();

  void SleepMethod();
  void RaiseTier();
  // Today's tournament is over, won or lost.
  void ScheduleTournament(int days);

  void OnFirstFrame() override;
  void OnFrame() override;

  // Days until the next tournament. At 0 it is today.
  int tournamentDay = 0;
  // The tier: one more than the tournaments won.
  int tournamentNumber = 1;
  // A duel may still be fought today.
  bool duelTime = true;

  // The posters, by tier.
  WireList<Object> tournement{this, "tournement"};
  WireList<Label> tournamentDayTxt{this, "tournamentDayTxt"};
  // Shown except while a tournament waits to be fought.
  Wire<Object> noReadyTournamentObj{this, "noReadyTournamentObj"};
  Wire<Object> duelObj{this, "duelObj"};

  // What lies over the sign board's camera.
  Wire<Object> signView{this, "signView"};
  Wire<Label> tierTxt{this, "tierTxt"};
  Wire<Button> tournamentEntry{this, "tournamentEntry"};
  Wire<Object> duelEntry{this, "duelEntry"};

 private:
  void SetTournamentVisuals();
  void CheckStatus();
  void LoadCountdown();
  void BeginDay();
};

}  // namespace lanista
