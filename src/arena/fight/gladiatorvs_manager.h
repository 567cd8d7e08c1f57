#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/object.h"

namespace lanista {

class Animator;
class EnemyGladiator;
class Gladiator;

// Sets a fight up, opens the gates, and clears the arena when the player leaves it.
//   fights.betFinishToday = true;
//   fights.DeSelectTeamBets();
//   fights.readyGladiator[0].gladiatorStats->damage = 20;
//   fights.SetAiTeamSize(1);
//   fights.SetMyGladiatorSize(chosen);
//   for (Gladiator* man : chosen) man->DuelFightTime();
//   ArenaManager::Instance->Watch();
class GladiatorvsManager : public Manager<GladiatorvsManager> {
 public:
  static constexpr size_t kTeamSize = 4;
  // From the start, until the gates to the sand open.
  static constexpr float kInnerGatesSeconds = 4;
  using Slots = std::array<EnemyGladiator*, kTeamSize>;

  // A size that the slots cannot hold leaves them as they are.
  void SetAiTeamSize(int size);
  void SetSecondAiTeamSize(int size);
  // One to three of them.
  void SetMyGladiatorSize(std::span<Gladiator* const> chosen);
  // Starting again in the same fight draws the targets anew.
  void StartVs();
  float SecondsSinceStart() const;

  void SelectedTeamA() { SelectBets(true, false); }
  void SelectedTeamB() { SelectBets(false, true); }
  void DeSelectTeamBets() { SelectBets(false, false); }

  // Each winner calls this in every frame of his celebration.
  void Celebrate(const EnemyGladiator& winner);
  // A tournament's second or third opponent has been picked out.
  void OfferBoost();
  void AIReset();

  void OnFrame() override;

  // The first four are the opponents and the bet's team A, the last four its team B.
  WireList<EnemyGladiator> readyGladiator{this, "readyGladiator"};
  // All who entered, the fallen too. Empty between fights.
  Slots enemySlots{};
  Slots mySlots{};
  // Those who still stand.
  std::vector<EnemyGladiator*> enemyGladiator;
  std::vector<EnemyGladiator*> myGladiator;

  bool tournamentVs = false;
  // The bet, and the reward of a duel or a tournament, have been paid.
  bool win = false;
  bool duelWin = false;
  // A fight of any kind has been started today.
  bool betFinishToday = false;

  std::array<Placement, kTeamSize> enemyPremierPositions{};
  std::array<Placement, kTeamSize> myPremierPositions{};
  // Where the school's own wait for the gates, by slot.
  std::array<Placement, kTeamSize> myStartPositions{};
  WireList<Animator> firstGates{this, "firstGates"};
  WireList<Animator> secondGates{this, "secondGates"};
  Wire<Object> exitBattleInfo{this, "exitBattleInfo"};
  Wire<Object> arenaHudObj{this, "arenaHudObj"};

 private:
  void FillSlots(Slots& slots, size_t firstBody, int size, const std::array<Placement, kTeamSize>& entrances);
  void SelectBets(bool teamA, bool teamB);
  void DrawSides();
  Routine vsStart();
  void WinCheck();
  void GladiatorTournamentWin();
  void GladiatorDuelWin();
  void LeaveArena();

  RoutineHandle start_;
  double startTime_ = 0;
};

}  // namespace lanista
