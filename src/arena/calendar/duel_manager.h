#pragma once

#include "engine/core/component.h"

namespace lanista {

class DuelPanel;
class TournamentPanel;

// Rolls the day's duel and the tournament's opponents onto the cards of their panels. Nothing is stored.
class DuelManager : public Manager<DuelManager> {
 public:
  void RandomNewDuel();
  void TournamentStatsRandom();

  void OnFirstFrame() override;

  int _EnemyVsCount = 1;
  Wire<DuelPanel> duelPanel{this, "duelPanel"};
  Wire<TournamentPanel> tournamentPanel{this, "tournamentPanel"};

 private:
  void NewGladiatorsStats(int tier, int day);
};

}  // namespace lanista
