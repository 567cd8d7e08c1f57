/*
 * Rolls opponents onto the cards of the duel and tournament panels. A duel's size is rolled first,
 * because it decides how many cards are shown and how many fighters the school may choose. The
 * stats then come from the tables in opponents.h, picked by tier and by the opponent's place.
 * WarSign calls TournamentStatsRandom again on a day when a tournament is due.
 */
#include "arena/calendar/duel_manager.h"

#include "arena/calendar/fight_panel.h"
#include "arena/calendar/opponents.h"
#include "arena/calendar/war_sign.h"
#include "foundation/time/game_timer.h"

namespace lanista {
namespace {

constexpr int kRolledDuelOpponents = 2;

}  // namespace

void DuelManager::OnFirstFrame() {
  // The third card is rolled once here, as NewGladiatorsStats stops after the first two.
  kThirdDuelOpponent.Roll(*duelPanel->duelObject[kRolledDuelOpponents].myStats, Random());
  CallLater(&DuelManager::RandomNewDuel, 1);
  CallLater(&DuelManager::TournamentStatsRandom, 1);
}

void DuelManager::RandomNewDuel() {
  const int tier = WarSign::Instance->tournamentNumber;
  const int day = GameTimer::Instance->game_Day;
  const DuelSides sides = RollDuelSides(tier, day, Random());
  // Must be set before NewGladiatorsStats, which reads it.
  _EnemyVsCount = sides.opponents;
  duelPanel->selectableGladiatorMaxCount = sides.ownLimit;
  NewGladiatorsStats(tier, day);
  for (int place = 0; DuelObject * card : duelPanel->duelObject) {
    card->GetRandomName();
    // With two opponents, places 0 and 1 are shown and the third card is hidden.
    card->Owner().SetActive(place++ < _EnemyVsCount);
  }
}

void DuelManager::NewGladiatorsStats(int tier, int day) {
  for (int i = 0; i < std::min(_EnemyVsCount, kRolledDuelOpponents); ++i) {
    const OpponentProfile& profile =
        IsBeginnersDuel(tier, day) ? kBeginnersOpponent : PickProfile(kDuelOpponents, tier, i + 1, Random());
    profile.Roll(*duelPanel->duelObject[size_t(i)].myStats, Random());
  }
}

void DuelManager::TournamentStatsRandom() {
  for (int opponent = 0; DuelObject * card : tournamentPanel->duelObject) {
    // The tables count opponents from 1, so the counter is raised before use.
    PickProfile(kTournamentOpponents, WarSign::Instance->tournamentNumber, ++opponent, Random())
        .Roll(*card->myStats, Random());
    card->GetRandomName();
  }
}

}  // namespace lanista
