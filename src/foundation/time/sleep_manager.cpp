/*
 * Runs the night as one routine: it fades to black, moves the calendar to the next morning, lets
 * the other managers renew their day, settles wages and gladiators, saves, and hands control back.
 * The day's changes and the writing of the records share a single frame between two waits. A flag
 * held from SleepTime to WakeUp keeps a second night from starting meanwhile.
 */
#include "foundation/time/sleep_manager.h"

#include "arena/betting/gladiator_bet_manager.h"
#include "arena/calendar/duel_manager.h"
#include "arena/calendar/war_sign.h"
#include "arena/expeditions/monk.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "estate/decisions/decision_manager.h"
#include "estate/family/familiy_stats.h"
#include "estate/farm/windmill.h"
#include "estate/market/market_manager.h"
#include "estate/market/stalls.h"
#include "estate/ship/ship_panel.h"
#include "estate/staff/bandit.h"
#include "estate/staff/employee_manager.h"
#include "estate/staff/trader.h"
#include "foundation/items/market/sellers.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/save/save_manager.h"
#include "foundation/time/game_timer.h"
#include "foundation/time/sun.h"
#include "foundation/time/timer_panel.h"
#include "gladiators/care/mediscus_panel.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/market/slave_manager.h"
#include "player/panels/interlude.h"
#include "player/panels/player_controller.h"

namespace lanista {

void SleepManager::SleepTime() {
  // Sets the flag and tests its old value in one step. Only WakeUp clears it, so the routine must
  // reach its end before the player can sleep again.
  if (std::exchange(sleepRoutine_, true)) return;
  StartRoutine(Sleep());
}

void SleepManager::FadeOn() { fader->SetBool("on", true); }

void SleepManager::FadeOff() { fader->SetBool("on", false); }

Routine SleepManager::Sleep() {
  // Escape would open the options under the black and stop the clock, and the night with it.
  Interlude::Instance->Begin();
  FadeOn();
  // Gives the fade time to cover the screen before the world changes.
  co_await Seconds(1.1F);
  // The date moves first, so whatever reads the day or the clock in the steps below already sees
  // the new morning.
  BeginMorning();
  RunDailyResets();
  EmployeeManager::Instance->SalaryTime();
  GladiatorManager::Instance->EndDay();
  // Comes after the wages and EndDay, so it judges the stocks as they have left them.
  WarnOfShortages();
  // In the same frame, so that a game ended before dawn is never half a night ahead of its records.
  SaveManager::Instance->WriteRecords();
  co_await Seconds(1);
  SaveManager::Instance->SaveGame(false);
  WakeUp();
}

void SleepManager::BeginMorning() {
  Store().Add(keys::kGameDay, 1);
  // Read back from the store, so the clock's day and the stored one agree.
  GameTimer::Instance->game_Day = Store().Get(keys::kGameDay);
  // The decimals are minutes, so this wakes the player between 9:00 and 9:30.
  GameTimer::Instance->game_Time = Random().Range(9, 9.3F);
}

// Nothing here waits, so all of it completes within the frame. The managers and panels used must
// exist in the scene.
void SleepManager::RunDailyResets() {
  Monk::Instance->BackTheDungeon();
  SlaveManager::Instance->RandomSlaveOpen();
  SellItemManager::Instance->RandomItemOpen();
  foodPanel->RandomStock();
  winePanel->RandomStock();
  waterPanel->RandomStock();
  goodsManPanel->RandomDayGoods();
  Monk::Instance->ResetCurrent();
  EmployeeManager::Instance->trader->SetCalculateProfit();
  DuelManager::Instance->RandomNewDuel();
  GladiatorBetManager::Instance->SetRandomVsGladiator();
  GladiatorvsManager::Instance->betFinishToday = false;
  EmployeeManager::Instance->bandit->BanditStealDayOver();
  Windmill::Instance->NextDayWindmill();
  MediscusPanel::Instance->ResetHealButtonDay();
  ShipPanel::Instance->SetShipAllSettings();
  FamilStatsManager::Instance->FamilyIll();
  // Matches the sky to the new hour; without it the night's darkness and angle would carry over
  // into the morning.
  Sun::Instance->ResetSunRot();
  WarSign::Instance->SleepMethod();
  // Makes the button for skipping hours usable again, once for each night slept.
  timerPanel->SleepTimer();
  MarketManager::Instance->SetMarketItems();
  nailMan->ReloadNailManStock();
}

void SleepManager::WarnOfShortages() {
  const auto warnIfOut = [this](FloatKey stock, Text tip) {
    // A stock of exactly zero counts as out. Water and food are tested separately, so one night
    // can give both tips.
    if (Store().Get(stock) <= 0) ShowTip(tip, float(Random().IntInclusive(5, 9)));
  };
  warnIfOut(keys::kWater, "We have no water left. Everyone's morale is broken"_t);
  warnIfOut(keys::kFood, "We have no food left. Everyone's morale is broken"_t);
}

// Undoes what the start of the night set up: the fade, the interlude and the player's freeze,
// which SleepTime's caller applied.
void SleepManager::WakeUp() {
  FadeOff();
  Interlude::Instance->End();
  PlayerController::Instance->WalkAgain();
  sleepRoutine_ = false;
  quest::kSleep.Complete(Store());
  // Uses the new day's number: the panel opens on waking to day 2, not to day 3.
  if (GameTimer::Instance->game_Day % 2 == 0) DecisionManager::Instance->OpenDecisionPanel();
}

}  // namespace lanista
