/*
 * Tests duels and tournaments at two levels. The first tests draw thousands of times from the
 * opponent, side and prize tables and compare shares and extremes with the expected ones. The
 * Calendar tests run a whole game: Continue writes the tournament's number and days left into the
 * store and reloads, then text commands work the war sign, the bed and the fight panels as a
 * player would. Men are recruited after Continue, so that they belong to the reloaded game.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "arena/calendar/boost_panel.h"
#include "arena/calendar/duel_manager.h"
#include "arena/calendar/fight_panel.h"
#include "arena/calendar/opponents.h"
#include "arena/calendar/war_sign.h"
#include "arena/calendar/win_arena_prize_manager.h"
#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "engine/animation/animator.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/time/game_timer.h"
#include "foundation/time/sleep_manager.h"
#include "gladiators/market/slave.h"
#include "gladiators/market/slave_manager.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

// With 4000 draws a share near one half has a standard deviation of about 0.008, so the tolerance
// of 0.03 used below is nearly four deviations wide.
constexpr int kRolls = 4000;

template <class Happens>
double Share(Happens happens) {
  int count = 0;
  // A bool adds as 0 or 1, so the count is the number of draws on which it happened.
  for (int i = 0; i < kRolls; ++i) count += happens();
  return double(count) / kRolls;
}

TEST(Opponents, EveryTierHasItsOwnRowsAndTheLastServesAllBeyond) {
  Rng rng;
  // Tiers 14 and 1,000,000 lie beyond both tables: a tournament must then serve tier 13 and a duel
  // tier 10.
  for (const int tier : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1'000'000}) {
    for (int opponent = 1; opponent <= 3; ++opponent) {
      const OpponentProfile& row = PickProfile(kTournamentOpponents, tier, opponent, rng);
      EXPECT_EQ(std::pair(row.tier, row.opponent), std::pair(std::min(tier, 13), opponent));
    }
    for (int opponent = 1; opponent <= 2; ++opponent) {
      const OpponentProfile& row = PickProfile(kDuelOpponents, tier, opponent, rng);
      EXPECT_EQ(std::pair(row.tier, row.opponent), std::pair(std::min(tier, 10), opponent));
    }
  }
  // Compares addresses, not contents: PickProfile hands out a reference into the table, and the
  // first row must come up in four draws out of ten for tier 1, opponent 1.
  EXPECT_NEAR(Share([&] { return &PickProfile(kDuelOpponents, 1, 1, rng) == &kDuelOpponents[0]; }), 0.4,
              0.03);
}

TEST(Opponents, OutnumberTheSchoolOnlyFromTheFourthTier) {
  Rng rng;
  EXPECT_EQ(Share([&] { return RollDuelSides(1, 2, rng).opponents == 1; }), 1);
  EXPECT_NEAR(Share([&] { return RollDuelSides(1, 3, rng).opponents == 2; }), 0.5, 0.03);
  // The first pair is spelled out to give the list its type; the bare braces after it follow suit.
  for (const auto& [tier, chance] : {std::pair(3, 0.0), {4, 0.25}, {8, 0.75}, {9, 0.35}, {15, 0.45}}) {
    const auto outnumbered = [&rng, tier = tier] {
      const DuelSides sides = RollDuelSides(tier, 1, rng);
      return sides.ownLimit < sides.opponents;
    };
    // Only two thirds of the listed chance shows up as being outnumbered: at tier 4 that is 0.25 *
    // 2 / 3, about 0.17.
    EXPECT_NEAR(Share(outnumbered), chance * 2 / 3, 0.03) << tier;
  }
}

TEST(Prizes, OfADuelFollowItsLuckAndTier) {
  struct Case {
    int tier, luck, leastMoney, mostMoney, leastIron;
    double paid, item;
    ItemTier pool;
  };
  using enum ItemTier;
  Rng rng;
  for (const Case& row : {Case{1, 90, 50, 99, 10, 1, 1, kLow}, Case{4, 89, 70, 79, 5, 0.7, 0.6, kMid},
                          Case{4, 59, 40, 49, 2, 0.55, 0.4, kLow}, Case{9, 24, 50, 149, 1, 0.3, 0.2, kMid},
                          Case{30, 1, 50, 199, 3, 0.3, 0.2, kHigh}}) {
    SCOPED_TRACE(row.luck);
    const auto roll = [&] { return RollDuelPrize(row.tier, row.luck, rng); };
    std::set<int> money, iron;
    // Money and iron come from separate rolls here, which does no harm as their ranges are judged
    // apart. At a paid share of 0.3 about 1200 of the 4000 rolls hold money, spread over at most
    // 150 amounts (50 to 199), enough to meet both ends.
    for (int i = 0; i < kRolls; ++i) {
      money.insert(roll().amounts[0]);
      iron.insert(roll().amounts[1]);
    }
    // A roll that pays nothing puts a 0 in the set. The upper bound of 0 steps over it to the
    // least amount really paid, so at least one roll must have paid.
    EXPECT_EQ(*money.upper_bound(0), row.leastMoney);
    EXPECT_EQ(*money.rbegin(), row.mostMoney);
    EXPECT_EQ(*iron.upper_bound(0), row.leastIron);
    EXPECT_NEAR(Share([&] { return roll().amounts[0] > 0; }), row.paid, 0.03);
    EXPECT_NEAR(Share([&] { return roll().pool == row.pool; }), row.item, 0.03);
  }
}

class Calendar : public testing::Test {
 protected:
  // The keys go into the store before the reload, so the game comes up with them as it would from
  // a saved one. The wait then lets it run a little before the test looks.
  void Continue(int tier, int daysLeft) {
    game.store.Set(keys::kTournamentNumber, tier);
    game.store.Set(keys::kTournamentDay, daysLeft);
    game.Reload();
    game.Wait(1.1);
  }

  // Starts a first-tier tournament on its very day with freshly recruited men, choosing rows 1 to
  // `men`. Gives the stats of the man in the first slot, who is the first to fight; the reference
  // is good until the next reload.
  GladiatorStats& EnterTournament(int men) {
    Continue(1, 0);
    for (int i = 0; i < men; ++i) RecruitGladiator();
    game.Do("goto warsign\npress interact\nclick EnterTournamentBtn");
    for (int i = 1; i <= men; ++i) game.Do("click SelectGladiator" + std::to_string(i));
    game.Do("click TournamentButton\nwait 10");
    return *GladiatorvsManager::Instance->mySlots[0]->gladiatorStats;
  }

  // The index counts opponents in the order they come out, from 0. Zero health alone fells him;
  // the wait gives the game time to notice the death and move on.
  void FellOpponent(size_t index) {
    GladiatorvsManager::Instance->readyGladiator[index].gladiatorStats->currentHealth = 0;
    game.Wait(2.5);
  }

  Game game;
};

// The stored number -3 must come up as tournament 1.
TEST_F(Calendar, CountsDownToADayThatTheBedWillNotEnd) {
  Continue(-3, 1);
  EXPECT_EQ(game.store.Get(keys::kTournamentNumber), 1);
  game.Do("goto warsign\npress interact");
  EXPECT_EQ(game.Text("tournamentDayTxt"), "1 day");
  // One day too early the button cannot be clicked, and the driver throws.
  EXPECT_ANY_THROW(game.Do("click EnterTournamentBtn"));
  game.Do("click SignBoardClose");

  // The first night takes the count from 1 to 0; the second must leave it at 0 and not run below.
  for (int night = 0; night < 2; ++night) {
    game.Sleep();
    EXPECT_EQ(game.store.Get(keys::kTournamentDay), 0);
  }
  game.Do("wait 4\ngoto bed\npress interact");
  EXPECT_TRUE(game.Warning().starts_with("You cannot sleep"));
  game.Do("goto warsign\npress interact");
  EXPECT_EQ(game.Text("tournamentDayTxt"), "Today");
  EXPECT_FALSE(game.IsShown("EnterDuelBtn"));

  // With no gladiator and no money for one, only the hour keeps him up.
  game.SetMoney(249);
  game.Do("click SignBoardClose\nwait 4\ngoto bed\npress interact");
  EXPECT_EQ(game.Warning(), "I can sleep after 20:00");
}

// How a man of the school stands on tournament day.
enum class Plight { kAway, kAsleep, kTired, kHurt, kDead };

// One case of the suite below: `men` holds a plight for each man to recruit, and `school` also
// serves as the test's name, so it may hold only letters and digits.
struct TournamentDay {
  std::string_view school;
  std::vector<Plight> men;
  // Money beyond the price of the cheapest slave in the cages, who is too tired to fight as he is bought.
  float spare = -1;
  // Whether someone can be brought to the tournament, if need be by buying or resting. If so the
  // bed must refuse; if not it must let the player sleep, or he would be stuck on this day.
  bool canFight = false;
};

// GoogleTest finds this by the argument's type and prints the name in place of raw bytes.
void PrintTo(const TournamentDay& day, std::ostream* out) { *out << day.school; }

class TournamentDays : public Calendar, public testing::WithParamInterface<TournamentDay> {
 protected:
  // Works the dungeon panel by hand. The row is looked up afresh each time, since rows follow the
  // school's current list.
  void Send(Gladiator& man) {
    const std::string row = "DungeonRow" + std::to_string(RowOf(man));
    game.Do("goto dungeon\npress interact\nclick " + row + "\nslide dungeonLevelSlider 1");
    game.Do("click SendTheDungeon\nkey Escape\nexpect hidden dungeonPanel");
  }

  // Rows count from 1, so the first man of the active list is in row 1. The man must still be in
  // that list.
  static int RowOf(const Gladiator& man) {
    const std::vector<Gladiator*> school = GladiatorManager::Instance->Active();
    return int(std::ranges::find(school, &man) - school.begin()) + 1;
  }

  // Erases from its own copy, so the manager's list keeps its men.
  static std::vector<Gladiator*> AtHome() {
    std::vector<Gladiator*> home = GladiatorManager::Instance->Active();
    std::erase_if(home, [](const Gladiator* man) { return !man->CanFightToday(); });
    return home;
  }

  // Hidden figures do not count, and of equal prices the first found wins. At least one slave must
  // be on show.
  static Slave& CheapestSlave() {
    Slave* cheapest = nullptr;
    for (const std::vector<Object*>& group : SlaveManager::Instance->slaveGroup) {
      for (Object* figure : group) {
        Slave& slave = *figure->Get<Slave>();
        if (figure->IsShown() && (!cheapest || slave.slavePrice < cheapest->slavePrice)) cheapest = &slave;
      }
    }
    return *cheapest;
  }

  // By the player's hand alone: a slave if there is nobody, a rest for the tired, then the tournament.
  bool EntersAFighter() {
    if (AtHome().empty()) {
      const Slave& slave = CheapestSlave();
      const std::string figure = "slave#" + std::to_string(SlaveNumber(slave));
      game.Do("goto " + figure + "\npress interact\nwait 1");
    }
    for (Gladiator* man : AtHome()) {
      // Passes over those who are fit and those already resting or told to rest, whose RestButton
      // needs no second click.
      if (!man->IsTooTiredToFight() || man->rest || man->myEnum == GladiatorEnum::Rest) continue;
      game.Do("walk " + man->Owner().Name() + "\npress interact\nwait 1");
      if (game.IsShown("gladiatorTypePanel")) game.Do("click MurmilloButton");
      // The panel opens at the page it was left at.
      if (!game.IsShown("RestButton")) game.Do("click TrainButton");
      game.Do("click RestButton");
      game.Do("key Escape\nexpect hidden gladiatorPanel");
    }
    const auto anyoneFit = [] {
      return std::ranges::any_of(AtHome(), [](const Gladiator* man) { return !man->IsTooTiredToFight(); });
    };
    // Rest takes time to work: waits up to 120 seconds, but stops as soon as one man is fit.
    for (int second = 0; second < 120 && !anyoneFit(); ++second) game.Wait(1);

    game.Do("goto warsign\npress interact\nclick EnterTournamentBtn");
    // Tries every row, also those of men who cannot fight, and leaves it to the panel to refuse
    // them. One accepted man is enough for the tournament to start.
    for (int row = 1; row <= GladiatorManager::Instance->GetGladiatorCount(); ++row)
      game.Do("click SelectGladiator" + std::to_string(row));
    game.Do("click TournamentButton\nwait 1");
    return GladiatorvsManager::Instance->tournamentVs;
  }

  // Turns a slave into the number that the driver's "slave#1" style of name needs. The wanted
  // slave must be in the scene, as the loop itself has no other end.
  int SlaveNumber(const Slave& wanted) const {
    for (int number = 1;; ++number) {
      if (game.Get("slave#" + std::to_string(number)).Get<Slave>() == &wanted) return number;
    }
  }
};

// Checks that no school leaves the player stuck on tournament day. It puts the men into their
// plights, sets the purse, tries the bed late in the evening, and if the bed refuses, proves by
// play that a fighter can indeed be entered.
TEST_P(TournamentDays, EitherAManCanBeEnteredOrTheBedLetsHimSleep) {
  const TournamentDay& day = GetParam();
  Continue(1, 0);
  std::vector<Gladiator*> men;
  // Recruits the whole school before any plight is dealt out, so that sending or removing one man
  // does not disturb the recruiting of the next.
  for (size_t i = 0; i < day.men.size(); ++i) men.push_back(&RecruitGladiator({.lvl = 3}));
  for (size_t i = 0; i < men.size(); ++i) {
    Gladiator& man = *men[i];
    switch (day.men[i]) {
      case Plight::kAway:
        Send(man);
        break;
      case Plight::kAsleep:
        // 60 is well above the 30 that a fighter needs, so this man is kept back by his sleep and
        // not by tiredness.
        man.gladiatorStats->currentStamina = 60;
        man.rest = true;
        break;
      case Plight::kTired:
        // Below the 30 at which a man is accepted, so he must rest first.
        man.gladiatorStats->currentStamina = 20;
        break;
      case Plight::kHurt:
        man.gladiatorStats->currentHealth = 3;
        break;
      case Plight::kDead:
        man.GladiatorIsSelled();
        break;
    }
  }
  const auto asleep = [&] {
    for (size_t i = 0; i < men.size(); ++i) {
      // The plight is tested first, so the state of a man who has left the school is not read.
      if (day.men[i] == Plight::kAsleep && men[i]->myEnum != GladiatorEnum::Rest) return false;
    }
    return true;
  };
  // The rest flag only asks for rest; the man needs time to reach the Rest state.
  for (int second = 0; second < 60 && !asleep(); ++second) game.Wait(1);
  ASSERT_TRUE(asleep());
  Slave& cheapest = CheapestSlave();
  // Makes the purchase the hard case: the slave arrives far below 30 stamina and must rest before
  // he can be entered.
  cheapest.stamina = 5;
  // With spare at 0 the purse holds exactly the price, with -1 it is one coin short.
  game.SetMoney(float(cheapest.slavePrice) + day.spare);

  // At 21 the hour no longer forbids sleep, as it does before 20:00, so a refusal can come only
  // from the tournament.
  GameTimer::Instance->game_Time = 21;
  game.Do("goto bed\npress interact");
  // The fader's flag shows that the night has begun.
  const bool sleeps = SleepManager::Instance->fader->GetBool("on");
  ASSERT_EQ(sleeps, !day.canFight) << game.Warning();
  if (sleeps) return;
  EXPECT_TRUE(game.Warning().starts_with("You cannot sleep"));
  EXPECT_TRUE(EntersAFighter());
}

// Several cases differ only in one coin: both men away with -1 to spare lets him sleep, with 0 it
// must not, since a slave can be had. Seven men away with 5000 to spare still lets him sleep, so
// money alone does not make a fighter.
INSTANTIATE_TEST_SUITE_P(
    Schools, TournamentDays,
    testing::Values(TournamentDay{"AllAway", {Plight::kAway, Plight::kAway}},
                    TournamentDay{"AllAwayWithMoneyForASlave", {Plight::kAway, Plight::kAway}, 0, true},
                    TournamentDay{"AFullSchoolAllAway", std::vector(7, Plight::kAway), 5000},
                    TournamentDay{"AllAsleep", {Plight::kAsleep, Plight::kAsleep}, -1, true},
                    TournamentDay{"AllTooTired", {Plight::kTired, Plight::kTired}, -1, true},
                    TournamentDay{"AllTooHurt", {Plight::kHurt}, -1, true},
                    TournamentDay{"AllDead", {Plight::kDead, Plight::kDead}},
                    TournamentDay{"AllDeadWithMoneyForASlave", {Plight::kDead}, 0, true},
                    TournamentDay{"NoneAndOneShortOfASlave", {}},
                    TournamentDay{"NoneAndASlaveBoughtTired", {}, 0, true},
                    TournamentDay{
                        "AwayTiredAndDead", {Plight::kAway, Plight::kTired, Plight::kDead}, -1, true},
                    TournamentDay{"AwayAndDeadOneShort", {Plight::kAway, Plight::kDead}}),
    [](const testing::TestParamInfo<TournamentDay>& info) { return std::string(info.param.school); });

TEST_F(Calendar, TheChoiceKeepsItsOrderAndRefusesTheTiredAndTheAbsent) {
  Continue(40, 0);
  // Tournament 40 is shown by the sign numbered 15.
  EXPECT_TRUE(game.IsShown("tournement15"));
  for (int i = 0; i < 4; ++i) RecruitGladiator();
  GladiatorStats& tired = *RecruitGladiator().gladiatorStats;
  RecruitGladiator().inDungeon = true;
  game.Do("goto warsign\npress interact\nclick EnterTournamentBtn\nclick TournamentButton");
  EXPECT_EQ(game.Warning(), "You must choose a gladiator to fight.");

  FightPanel& panel = *DuelManager::Instance->tournamentPanel;
  // Clicks rows counted from 0, then spells the selection by the last character of each row's
  // name, which counts from 1. Row 3 thus reads as "4".
  const auto choose = [&panel](std::initializer_list<size_t> rows) {
    for (const size_t row : rows) panel.SelectGladiator(&panel.gladiatorList[row]);
    std::string order;
    for (const GladiatorList* row : panel.selectGladiator) order += row->Owner().Name().back();
    return order;
  };
  tired.currentStamina = 29.9F;
  // Neither the man at 29.9 stamina nor the one in the dungeon may enter the selection.
  EXPECT_EQ(choose({4, 5}), "");
  // Three is the limit: rows 0 to 2 give "123", and the fourth man takes the first one's place,
  // which makes "423".
  EXPECT_EQ(choose({0, 1, 2, 3}), "423");
  // Choosing a man again takes him out, and the others keep their order.
  EXPECT_EQ(choose({3}), "23");
  // Exactly 30 is enough, and the newcomer goes to the end.
  tired.currentStamina = 30;
  EXPECT_EQ(choose({4}), "235");
  EXPECT_EQ(game.Text("selectGladiatorLimit"), "3/3");
}

TEST_F(Calendar, AWonTournamentPaysOnceAndIsNotAskedForAgainOnContinuing) {
  GladiatorStats& first = EnterTournament(2);
  // Set so that the win can complete the quest step checked below.
  game.store.Set(keys::kQuestNumber, 5);
  const float damage = first.damage = 21;
  // Read before the first opponent falls, so the difference at the end covers all that the
  // tournament paid.
  const float money = game.Money();
  FellOpponent(0);
  game.Do("key V");
  EXPECT_EQ(first.damage, 31);
  FellOpponent(1);
  // Hurts him by 5 so that the heal has something to mend.
  first.currentHealth = first.maxHealth - 5;
  game.Do("click HealBoost\nexpect hidden boostPanel");
  EXPECT_EQ(first.currentHealth, first.maxHealth);
  FellOpponent(2);
  game.Do("await shown winArenaPanel\nwait 2");
  EXPECT_EQ(game.Text("moneyPrizeTxt"), "x" + std::to_string(int(game.Money() - money)));
  EXPECT_TRUE(quest::kWinTournament.IsComplete(game.store));
  EXPECT_TRUE(game.IsShown("tournement2"));
  game.Do("press exitbattlebtn\nexpect hidden winArenaPanel");
  // The boost from 21 to 31 lasts only for the tournament; after leaving, his damage may not be
  // above where it began.
  EXPECT_LE(first.damage, damage);

  // Continuing from the store must find the second tournament some 4 to 6 days off, not the first
  // one again.
  game.Reload();
  game.Wait(1.1);
  EXPECT_EQ(WarSign::Instance->tournamentNumber, 2);
  EXPECT_NEAR(WarSign::Instance->tournamentDay, 5, 1);
  EXPECT_TRUE(game.IsShown("noReadyTournamentObj"));
}

TEST_F(Calendar, ABoostRaisesNoDeadManAndHisDeathSetsTheNextTournament) {
  GladiatorStats& first = EnterTournament(2);
  // The first of two men dies as the first opponent does, so the boost that follows is taken with
  // a dead man in the team.
  first.currentHealth = 0;
  FellOpponent(0);
  game.Do("expect shown boostPanel\nkey B");
  FellOpponent(1);
  // This time nothing is chosen, and the panel must go away by itself.
  game.Do("expect shown boostPanel\nwait 6\nexpect hidden boostPanel");
  FellOpponent(2);
  game.Do("await shown winArenaPanel\npress exitbattlebtn");
  // Only the second man is left: the boost did not bring the first one back.
  EXPECT_EQ(GladiatorManager::Instance->GetGladiatorCount(), 1);
  EXPECT_EQ(game.store.Get(keys::kTournamentDay), 4);
}

TEST_F(Calendar, AnItemThatFindsNoRoomIsNotListed) {
  // With no free cell the item has nowhere to go, while materials need no cell. The amounts are
  // money 30, iron 0 and wood 2, so wood is listed and iron is not.
  FillFreeCells(Inventory::Instance->slots);
  WinArenaPrizeManager::Instance->Award({{30, 0, 2}, ItemTier::kLow});
  game.Do(
      "expect shown winArenaPanel/woodPanel\nexpect hidden winArenaPanel/ironPanel\nexpect hidden "
      "randomItemPanel");
  EXPECT_EQ(game.Warning(), "I can't carry more items");
}

}  // namespace
}  // namespace lanista
