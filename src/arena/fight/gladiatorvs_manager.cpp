/*
 * Carries a fight from its line-up to the clearing of the arena. The size setters put bodies into
 * the slots, and StartVs copies the slots into the lists of those standing, has targets drawn and
 * runs the gates. Winners then report through Celebrate in every frame, so the payments behind it
 * are guarded by win and duelWin. Leaving goes through AIReset, which empties slots and lists and
 * clears those guards for the next fight.
 */
#include "arena/fight/gladiatorvs_manager.h"

#include "arena/betting/bettor_panel.h"
#include "arena/calendar/boost_panel.h"
#include "arena/calendar/war_sign.h"
#include "arena/calendar/win_arena_prize_manager.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/stage/arena_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "foundation/quests/quest_steps.h"
#include "gladiators/gladiator.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr size_t kMostOwnGladiators = 3;

void SetOpen(const WireList<Animator>& gates, bool open) {
  for (Animator* leaf : gates) leaf->SetBool("open", open);
}

// Keeps the slot order, so the front of the result is the lowest slot in use.
std::vector<EnemyGladiator*> Filled(const GladiatorvsManager::Slots& slots) {
  std::vector<EnemyGladiator*> bodies(slots.begin(), slots.end());
  std::erase(bodies, nullptr);
  return bodies;
}

}  // namespace

void GladiatorvsManager::SetAiTeamSize(int size) { FillSlots(enemySlots, 0, size, enemyPremierPositions); }

void GladiatorvsManager::SetSecondAiTeamSize(int size) {
  FillSlots(mySlots, kTeamSize, size, myPremierPositions);
}

void GladiatorvsManager::FillSlots(Slots& slots, size_t firstBody, int size,
                                   const std::array<Placement, kTeamSize>& entrances) {
  // Hides the side's four bodies before the size is looked at, so a size of 0 leaves them all
  // hidden. SetSecondAiTeamSize(2) hides bodies 4 to 7, then shows 4 and 5 in mySlots 0 and 1.
  for (size_t i = 0; i < kTeamSize; ++i) readyGladiator[firstBody + i].Owner().Hide();
  if (size < 1 || size > int(kTeamSize)) return;
  for (size_t i = 0; i < size_t(size); ++i) {
    slots[i] = &readyGladiator[firstBody + i];
    slots[i]->Owner().Show();
    slots[i]->enemyPremierPos = entrances[i];
  }
}

void GladiatorvsManager::SetMyGladiatorSize(std::span<Gladiator* const> chosen) {
  if (chosen.size() > kMostOwnGladiators) return;
  for (size_t i = 0; i < chosen.size(); ++i) {
    mySlots[i] = chosen[i]->myEnemy.Get();
    // The school's own also need a start position for their slot; FillSlots leaves that of the
    // arena's bodies as it is.
    mySlots[i]->startPosition = myStartPositions[i];
    mySlots[i]->enemyPremierPos = myPremierPositions[i];
  }
}

void GladiatorvsManager::SelectBets(bool teamA, bool teamB) {
  for (size_t i = 0; i < readyGladiator.size(); ++i)
    readyGladiator[i].selectedBet = i < kTeamSize ? teamA : teamB;
}

void GladiatorvsManager::StartVs() {
  // Without this, a second start would leave two routines working the same gates.
  StopRoutine(start_);
  start_ = StartRoutine(vsStart());
  startTime_ = GetWorld().Time();
}

float GladiatorvsManager::SecondsSinceStart() const { return float(GetWorld().Time() - startTime_); }

Routine GladiatorvsManager::vsStart() {
  DrawSides();
  ArenaManager::Instance->ArenaEnterSetSpecCamera();
  SetOpen(firstGates, true);
  // The outer gates stand open for 4 seconds and close as the inner ones open. Those close 5
  // seconds later, so the HUD appears 9 seconds after the start.
  co_await Seconds(kInnerGatesSeconds);
  SetOpen(firstGates, false);
  SetOpen(secondGates, true);
  co_await Seconds(5);
  SetOpen(secondGates, false);
  arenaHudObj->Show();
}

void GladiatorvsManager::DrawSides() {
  enemyGladiator = Filled(enemySlots);
  myGladiator = Filled(mySlots);
  // Also makes the front() below valid. The gates still run when a side is empty, only without
  // targets.
  if (enemyGladiator.empty() || myGladiator.empty()) return;
  // Only opponents of the school's own are armed poorly, and only at tournament number 1; a bet
  // fight between the arena's bodies keeps its weapons.
  const bool poorlyArmed = WarSign::Instance->tournamentNumber == 1 && myGladiator.front()->isGladiator;
  for (EnemyGladiator* body : enemyGladiator) {
    body->victory = false;
    if (poorlyArmed) body->LowRandomChest();
    body->GetGladiator();
  }
  for (EnemyGladiator* body : myGladiator) {
    body->victory = false;
    body->GetEnemy();
  }
}

void GladiatorvsManager::OfferBoost() { BoostPanel::Instance->Owner().Show(); }

void GladiatorvsManager::Celebrate(const EnemyGladiator& winner) {
  if (winner.selectedBet) WinCheck();
  if (winner.isGladiator) tournamentVs ? GladiatorTournamentWin() : GladiatorDuelWin();
  BoostPanel::Instance->Owner().Hide();
  exitBattleInfo->Show();
}

void GladiatorvsManager::WinCheck() {
  // The flag is set in the same step that tests it, so later frames and further winners of the
  // team pay nothing more.
  if (!std::exchange(win, true)) BettorPanel::Instance->WinBet();
}

void GladiatorvsManager::GladiatorTournamentWin() {
  // Duel and tournament share this flag, which allows one reward per fight.
  if (std::exchange(duelWin, true)) return;
  WarSign& sign = *WarSign::Instance;
  // Rolled before RaiseTier, so that the prize is for the tournament just won.
  const Prize prize = RollTournamentPrize(sign.tournamentNumber, Random());
  sign.RaiseTier();
  sign.ScheduleTournament(Random().IntInclusive(4, 6));
  WinArenaPrizeManager::Instance->Award(prize);
  quest::kWinTournament.Complete(Store());
}

void GladiatorvsManager::GladiatorDuelWin() {
  if (std::exchange(duelWin, true)) return;
  const int luck = Random().IntInclusive(1, 100);
  WinArenaPrizeManager::Instance->Award(RollDuelPrize(WarSign::Instance->tournamentNumber, luck, Random()));
}

void GladiatorvsManager::OnFrame() {
  // The button counts only while the exit hint is shown, so a fight cannot be left through it
  // before then.
  if (exitBattleInfo->IsShown() && Input().ButtonDown("exitbattlebtn")) return LeaveArena();
  // When the last of both sides have fallen, nobody is left to celebrate.
  if (enemySlots.front() && enemyGladiator.empty() && myGladiator.empty()) exitBattleInfo->Show();
}

void GladiatorvsManager::LeaveArena() {
  ArenaManager::Instance->StopWatching();
  AIReset();
  arenaHudObj->Hide();
  WinArenaPrizeManager::Instance->ClosePrizePanel();
  BoostPanel::Instance->Owner().Hide();
  PlayerController::Instance->OpenItemInfo();
}

void GladiatorvsManager::AIReset() {
  // Goes first, because it needs both the filled slots and tournamentVs as it was during the
  // fight.
  for (EnemyGladiator* body : Filled(mySlots)) {
    if (body->isGladiator) body->Owner().Get<Gladiator>()->GladiatorIsBackArena(tournamentVs);
  }
  tournamentVs = false;
  enemySlots = mySlots = {};
  enemyGladiator.clear();
  myGladiator.clear();
  for (Object* blood : GetWorld().FindAllWithTag("bloodfx")) blood->Destroy();
  for (EnemyGladiator* body : readyGladiator) {
    // Must come before Hide: ResetGladiator returns early for a hidden body and would leave him
    // dead and limp.
    body->ResetGladiator();
    body->Owner().Hide();
  }
  // If the player leaves during the entrance, the routine would otherwise go on to open gates and
  // show the HUD in an empty arena.
  StopRoutine(start_);
  SetOpen(firstGates, false);
  SetOpen(secondGates, false);
  ArenaManager::Instance->CloseCells();
  win = duelWin = false;
  exitBattleInfo->Hide();
}

}  // namespace lanista
