/*
 * Hires staff through their contract panels and follows them over days and nights. The first test
 * covers the contracts of everyone in the table, and the others cover the doctore's round, the
 * trader's earnings and travels, and the bandit's haul. Work is started by talking to a man and
 * settled by the night that follows, so talk, start and sleep must come in that order.
 */
#include "support/staff.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "estate/staff/bandit.h"
#include "estate/staff/doctore.h"
#include "estate/staff/trader.h"
#include "support/game.h"
#include "support/items.h"

namespace lanista {
namespace {

struct Hireling {
  // The tag finds the person, and it also begins the name of his contract and of his stored day
  // counter.
  std::string tag, accept, panel;
  float price;
};
// Panel names are written out because they can't be built from the tag: mediscus opens
// medicusPanel.
const Hireling kStaff[] = {{"architect", "ArchitectAcceptPanel", "architectPanel", 150},
                           {"blacksmith", "BlacksmithAcceptPanel", "blacksmithPanel", 200},
                           {"doctore", "DoctoreAcceptPanel", "doctorePanel", 250},
                           {"trader", "TraderAcceptPanel", "traderPanel", 200},
                           {"bandit", "BanditAcceptPanel", "banditPanel", 250},
                           {"mediscus", "MediscusAcceptPanel", "medicusPanel", 150}};

// Checks both panels for each man, so that one opening beside the other is noticed as well.
void ExpectAllToOpen(Game& game, bool theirContracts) {
  for (const Hireling& one : kStaff) {
    TalkTo(game, one.tag);
    EXPECT_EQ(game.IsShown(one.panel), !theirContracts) << one.tag;
    EXPECT_EQ(game.IsShown(one.tag + "Contract"), theirContracts) << one.tag;
    game.Do("press escape");
  }
}

TEST(Staff, EachIsHiredForHisPriceAndLeavesOnTheThirdNight) {
  Game game;
  for (const Hireling& one : kStaff) {
    // One coin too few must be refused. The exact price must then be accepted and leave nothing.
    game.SetMoney(one.price - 1);
    TalkTo(game, one.tag);
    game.Do("expect tidy\nclick " + one.accept);
    EXPECT_EQ(game.Warning(), "You don't have enough money");
    game.Wait(2);
    game.SetMoney(one.price);
    game.Do("click " + one.accept + "\nexpect hidden contractPanel\nexpect stored money == 0");
    game.Do("expect stored " + one.tag + "employeeday == 3");
  }
  game.Do("expect stored questarchitect == completed\nexpect hidden hireMarker");

  SleepUndisturbed(game);
  // Reloading between the nights shows that the days left are stored and not started afresh.
  game.Reload();
  SleepUndisturbed(game);
  ExpectAllToOpen(game, false);
  SleepUndisturbed(game);
  ExpectAllToOpen(game, true);
  // The contracts have run out, so the markers over those for hire are back.
  game.Do("expect stored mediscusemployee == no\nexpect shown hireMarker#4");
}

TEST(Staff, TheDoctoreKeepsToHisRoundAndStopsForThePlayer) {
  Game game;
  const Doctore& doctore = game.Get<Doctore>("doctore");
  game.Do("goto doctore");
  // Taken once the player stands next to him. Five seconds later he may have shifted by no more
  // than a trifle.
  const Vec3 halted = doctore.Owner().Position();
  game.Wait(5);
  EXPECT_LT(Distance(doctore.Owner().Position(), halted), 0.2F);

  // The player has to go away, or the doctore would go on standing with him.
  game.Do("goto bed");
  // Holds addresses of patrol points, so passing the same point twice counts once.
  std::set<const Placement*> visited;
  // Two minutes at most, and less when three points have been reached.
  for (int second = 0; second < 120 && visited.size() < 3; ++second) {
    game.Wait(1);
    for (const Placement& point : doctore.patrolPos) {
      if (Distance(doctore.Owner().Position(), point.position) < 1.5F) visited.insert(&point);
    }
  }
  EXPECT_EQ(visited.size(), 3U);
}

TEST(Trader, TheUpgradeMakesGoodNightsLikelier) {
  // Indexed by the upgraded flag, with chances that add up to 1 in each row. The mean factor rises
  // from 1.175 to 1.29.
  const std::map<float, float> chances[] = {{{0.75F, 0.3F}, {1.2F, 0.3F}, {1.4F, 0.3F}, {1.7F, 0.1F}},
                                            {{0.75F, 0.2F}, {1.2F, 0.2F}, {1.4F, 0.4F}, {1.7F, 0.2F}}};
  Rng rng;
  for (const bool upgraded : {false, true}) {
    std::map<float, float> drawn;
    // Each draw adds a ten-thousandth, so the sums are shares of 1. The factors are map keys, so
    // they must be exactly the floats listed above.
    for (int i = 0; i < 10000; ++i) drawn[DrawTradeFactor(rng, upgraded)] += 1e-4F;
    for (const auto& [factor, chance] : chances[upgraded]) EXPECT_NEAR(drawn[factor], chance, 0.02F);
  }
}

TEST(Trader, AddsEachNightsEarningsToThoseThatWaitAndBringsHisCamelHome) {
  Game game;
  Hire(game, "trader");
  const Trader& trader = game.Get<Trader>("trader");
  // Enough for two investments of 100, with 0.6 left over to show that fractions survive.
  game.SetMoney(200.6F);
  for (int night = 0; night < 2; ++night) {
    TalkTo(game, "trader");
    EXPECT_FALSE(trader.startWorkBtn->IsInteractable());
    // Noted before the night, as the second night must add to the first night's earnings, not
    // replace them.
    const float waiting = trader.earnedMoney;
    game.Do("expect tidy\nslide investSlider 100\nclick StartWork\npress interact");
    EXPECT_EQ(game.Warning(), "Trader is busy now");
    game.Wait(15);
    EXPECT_GT(Distance(trader.Owner().Position(), trader.idlePos.position), 8);
    SleepUndisturbed(game);
    EXPECT_LT(Distance(trader.Owner().Position(), trader.enterCityTransformPos.position), 4);
    // The lowest factor turns 100 into 75 and the highest into 170. The extra 0.1 allows for float
    // error.
    EXPECT_GE(trader.earnedMoney, waiting + 75);
    EXPECT_LE(trader.earnedMoney, waiting + 170.1F);
  }
  // The night leaves him near the city entrance, so he needs time to walk back to his place.
  game.Wait(120);
  EXPECT_LT(Distance(trader.Owner().Position(), trader.idlePos.position), 1);
  EXPECT_LT(Distance(trader.Owner().Position(), game.Get("camel").Position()), 2.6F);

  const float earned = trader.earnedMoney;
  TalkTo(game, "trader");
  game.Do("click traderPanel/TakeMoney");
  // Only whole coins are paid out, on top of the 0.6 left from investing.
  EXPECT_NEAR(game.Money(), 0.6F + std::trunc(earned), 0.01F);
  EXPECT_FALSE(trader.takeMoneyBtn->IsInteractable());
}

TEST(Bandit, HisHaulWaitsUntilTheBagHasRoom) {
  Game game;
  Hire(game, "bandit");
  const Bandit& bandit = game.Get<Bandit>("bandit");
  // A night may bring nothing, so he gets up to eight tries. Setting his days back to 3 each time
  // keeps the contract from running out.
  for (int night = 0; night < 8 && !bandit.stealItem; ++night) {
    game.Do("set banditemployeeday int 3");
    TalkTo(game, "bandit");
    game.Do("expect tidy\nclick StartWork");
    SleepUndisturbed(game);
  }
  const Item* haul = bandit.stealItem;
  ASSERT_TRUE(haul);

  FillFreeCells(Inventory::Instance->slots);
  TalkTo(game, "bandit");
  game.Do("click TakeItem");
  EXPECT_EQ(game.Warning(), "I can't carry more items");
  // Frees a single cell, so the haul can only go there.
  BagCell(7).Hold(nullptr);
  game.Do("click TakeItem");
  EXPECT_EQ(BagCell(7).myItem, haul);
  EXPECT_FALSE(bandit.takeItemBtn->IsInteractable());
}

}  // namespace
}  // namespace lanista
