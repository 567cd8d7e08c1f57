#include <gtest/gtest.h>

#include "arena/betting/bettor_panel.h"
#include "arena/betting/gladiator_bet_manager.h"
#include "arena/calendar/duel_manager.h"
#include "arena/calendar/fight_panel.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiator_random_item.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "arena/stage/arena_hud.h"
#include "arena/stage/arena_manager.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/quests/quest_steps.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "player/panels/player_controller.h"
#include "support/game.h"
#include "support/gladiators.h"

namespace lanista {
namespace {

class Fight : public testing::Test {
 protected:
  void PlaceBet(int sizeOfA, int sizeOfB, bool onA) {
    book.SetUI(sizeOfA, sizeOfB);
    onA ? book.SelectTeamA() : book.SelectTeamB();
    book.betSlider->SetMax(100);
    book.betSlider->SetValue(100);
    book.Bet();
  }

  std::vector<Gladiator*> SendOwn(int count, int opponents, bool tournament) {
    while (int(GladiatorManager::Instance->Active().size()) < count) RecruitGladiator({.mainStrength = 20});
    std::vector<Gladiator*> chosen = GladiatorManager::Instance->Active();
    chosen.resize(size_t(count));
    fights.DeSelectTeamBets();
    fights.SetAiTeamSize(opponents);
    fights.SetMyGladiatorSize(chosen);
    for (Gladiator* man : chosen) {
      man->gladiatorStats->currentHealth = 100;
      tournament ? man->TournamentFightTime() : man->DuelFightTime();
    }
    ArenaManager::Instance->Watch();
    return chosen;
  }

  // Runs until a while after the exit is offered. Gives how many times money came in.
  int WatchToTheEnd() {
    const double start = world.Time();
    int payments = 0;
    world.SetTimeScale(6);
    for (int framesAfter = 0; framesAfter < 30 && world.Time() - start < 303;) {
      const float before = game.Money();
      game.Step();
      payments += game.Money() != before;
      framesAfter += fights.exitBattleInfo->IsShown();
    }
    EXPECT_LT(world.Time() - start, 303);
    return payments;
  }

  void LeaveAndExpectAnEmptyArena() {
    game.Do("press exitbattlebtn");
    game.Step(2);
    EXPECT_FALSE(ArenaManager::Instance->IsWatched() || ArenaManager::Instance->arenaCivils->IsShown());
    EXPECT_FALSE(fights.exitBattleInfo->IsShown() || fights.arenaHudObj->IsShown());
    EXPECT_FALSE(PlayerController::Instance->freezed || fights.win || fights.duelWin || fights.tournamentVs);
    EXPECT_TRUE(world.FindAllWithTag("bloodfx").empty());
    for (const EnemyGladiator* body : fights.readyGladiator) {
      EXPECT_FALSE(body->Owner().IsShown() || body->dead || body->victory || body->poison ||
                   body->selectedBet);
      EXPECT_GE(body->gladiatorStats->currentHealth, 100);
    }
    for (const Gladiator* man : GladiatorManager::Instance->Active())
      EXPECT_FALSE(man->IsAway() || man->myEnemy->IsEnabled() || man->myEnemy->dead);
  }

  Game game;
  GladiatorvsManager& fights = *GladiatorvsManager::Instance;
  BettorPanel& book = *BettorPanel::Instance;
  World& world = fights.GetWorld();
};

TEST_F(Fight, OfEveryKindAndSizeEndsPaysAtMostOnceAndLeavesTheArenaReady) {
  int duelsWon = 0;
  int tournamentsWon = 0;
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const int turn = round / 4;
    GladiatorBetManager::Instance->SetRandomVsGladiator();
    game.SetMoney(1000);
    const bool isBet = round % 2 == 0;
    const bool onA = round % 4 == 0;
    if (isBet) {
      PlaceBet(1 + turn % 4, 1 + turn / 4 % 4, onA);
    } else {
      const bool tournament = round % 4 == 1;
      SendOwn(1 + turn % 3, tournament ? 3 : 1 + turn / 3 % 3, tournament);
    }
    const float payout = std::trunc(100 * book.selectedBetValue);
    const int payments = WatchToTheEnd();
    EXPECT_LE(payments, 1);
    const bool backedSideStands = !(onA ? fights.enemyGladiator : fights.myGladiator).empty();
    const bool otherSideStands = !(onA ? fights.myGladiator : fights.enemyGladiator).empty();
    if (isBet && backedSideStands) {
      EXPECT_EQ(game.Money(), 900 + payout);
    } else if (otherSideStands) {
      EXPECT_EQ(payments, 0);
    } else if (backedSideStands && fights.tournamentVs) {
      EXPECT_EQ(payments, 1);
      ++tournamentsWon;
    } else if (backedSideStands) {
      // A duel's prize may hold no money.
      duelsWon += payments;
    }
    LeaveAndExpectAnEmptyArena();
  }
  EXPECT_GT(duelsWon, 0);
  EXPECT_GT(tournamentsWon, 0);
}

TEST_F(Fight, WhenTheLastTwoFallTogetherThereIsAWayOutAndNoPay) {
  PlaceBet(1, 1, true);
  game.Wait(2);
  fights.enemySlots[0]->gladiatorStats->currentHealth = 0;
  fights.mySlots[0]->gladiatorStats->currentHealth = 0;
  const float money = game.Money();
  game.Wait(0.1);
  LeaveAndExpectAnEmptyArena();
  game.Wait(10);
  EXPECT_EQ(game.Money(), money);
  EXPECT_FALSE(fights.arenaHudObj->IsShown());
}

// The HUD calls an opponent what the duel panel called him; the bettor's fighters have no names to keep.
TEST_F(Fight, TheHudNamesOpponentsAsTheDuelPanelDid) {
  game.Do(
      "recruit 1\ngoto warsign\npress interact\nclick EnterDuelBtn\nclick SelectGladiator1\n"
      "click DuelButton\nawait shown arenaHudObj");
  const ArenaHud& hud = *world.FindAll<ArenaHud>().front();
  const std::string& carded = DuelManager::Instance->duelPanel->duelObject[0].randomName;
  ASSERT_FALSE(carded.empty());
  EXPECT_EQ(hud.leftGladiatorObj[0].name->Text(), carded);
  WatchToTheEnd();
  LeaveAndExpectAnEmptyArena();

  PlaceBet(1, 1, true);
  game.Do("await shown arenaHudObj");
  EXPECT_EQ(hud.leftGladiatorObj[0].name->Text(), "I");
}

TEST_F(Fight, TournamentOpponentsLeaveTheirCellsOneByOne) {
  const EnemyGladiator& own = *SendOwn(1, 3, true).front()->myEnemy;
  for (size_t turn = 0; turn < 3; ++turn) {
    game.Wait(10);
    EnemyGladiator& opponent = fights.readyGladiator[turn];
    EXPECT_EQ(own.enemy, &opponent);
    EXPECT_LT(Length(opponent.Owner().Position()), 14);
    for (size_t later = turn + 1; later < 3; ++later)
      EXPECT_GT(Length(fights.readyGladiator[later].Owner().Position()), 15);
    own.gladiatorStats->currentHealth = 100;
    opponent.gladiatorStats->currentHealth = 0;
  }
  game.Wait(3.2);
  EXPECT_TRUE(own.victory);
}

TEST_F(Fight, ARandomFightersPointsAndArmourMatchHisStats) {
  const EnemyGladiator& body = fights.readyGladiator[5];
  const GladiatorStats& stats = *body.gladiatorStats;
  const auto points = [](float value, float middle, float top, int topPoints = 3) {
    return value >= top ? topPoints : (value >= middle ? 2 : 1);
  };
  for (int i = 0; i < 300; ++i) {
    body.gladiatorRandomItem->SetRandomWeapon();
    int sum = points(stats.damage, 30, 40, 9) + points(stats.weaponDefense, 7, 15) +
              points(stats.defense, 7, 15, 6);
    for (const float chance : {stats.critical, stats.poisoning, stats.stun, stats.lifeSteal})
      sum += points(chance, 10, 20);
    // The tiers of health overlap.
    const int forHealth = body.gladiatorRandomItem->_randomPowerPoint - sum;
    EXPECT_GE(forHealth, points(stats.maxHealth, 101, 120));
    EXPECT_LE(forHealth, stats.maxHealth >= 110 ? 3 : 2);
    const int chest = body.changeGladiatorStyle->chestSelected;
    EXPECT_TRUE(stats.defense >= 15 ? chest >= 10
                                    : (stats.defense >= 7 ? chest >= 5 && chest <= 10 : chest <= 5));
    const float rolled = stats.maxHealth;
    body.Owner().Show();
    game.Step();
    EXPECT_EQ(stats.currentHealth, rolled);
  }
}

TEST_F(Fight, TheBettorTakesOneBetADayAndNoMoreThanThePurseHolds) {
  game.store.Set(keys::kQuestNumber, 4);
  game.Do("goto bettor\npress interact");
  for (const auto& [money, most] : {std::pair{10000.0F, 3000.0F}, {-5, 0}, {2500.5F, 2500}}) {
    game.SetMoney(money);
    game.Step();
    EXPECT_EQ(book.betSlider->Max(), most);
  }
  game.Do("slide betSlider 2500");
  EXPECT_THROW(game.Do("click Bet"), DriveError);
  game.Do("click SelectTeamB\nclick Bet");
  EXPECT_EQ(game.Money(), 0.5F);
  EXPECT_TRUE(quest::kBet.IsComplete(game.store));
  WatchToTheEnd();
  world.SetTimeScale(1);
  LeaveAndExpectAnEmptyArena();

  game.Do("goto bettor\npress interact\nwait 0.3");
  EXPECT_EQ(game.Warning(), "There will be no more gladiator fights today");
  EXPECT_FALSE(game.IsShown("bettorPanel"));
  game.Sleep();
  EXPECT_FALSE(fights.betFinishToday);
}

TEST_F(Fight, TheFreeCameraFliesButStaysOverTheSand) {
  PlaceBet(1, 1, true);
  game.Wait(12);
  game.Do("key F");
  const Object& camera = game.GetShown("freeCamera");
  for (const Key key : {Key::kS, Key::kQ, Key::kW, Key::kE}) {
    const Vec3 before = camera.Position();
    fights.Input().FeedKey(key, true);
    game.Wait(5);
    fights.Input().FeedKey(key, false);
    EXPECT_GT(Distance(camera.Position(), before), 0.5F);
    EXPECT_LT(Length(Flat(camera.Position())), 15.2F);
    EXPECT_NEAR(camera.Position().y, 6, 6);
  }
}

}  // namespace
}  // namespace lanista
