/*
 * Checks the slave market from the cage to the school: what the card shows, what a purchase moves
 * and stores, how newcomers are named, and whether figures and doors respond. Purchases go through
 * scripted input, while the naming tests recruit directly and replace the shared name list. A new
 * Game is built for each test, and for each quest case, so that purchases and quest numbers do not
 * carry over.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "gladiators/market/slave.h"
#include "gladiators/market/slave_manager.h"
#include "support/game.h"
#include "support/gladiators.h"

namespace lanista {
namespace {

// Adds up over all groups, a shown figure counting as 1 and a hidden one as 0. The purchase test
// expects 7 after one sale and 8 once the cage is refilled.
int SlavesOnShow() {
  int count = 0;
  for (const auto& group : SlaveManager::Instance->slaveGroup) {
    for (const Object* figure : group) count += figure->IsShown();
  }
  return count;
}

TEST(SlaveMarket, TheManOnTheCardJoinsTheSchoolAndHisCageIsRefilledOvernight) {
  Game game;
  game.store.Set(keys::kQuestNumber, 4);
  game.Do("goto slave#8");
  const Slave& slave = game.Get<Slave>("slave#8");
  EXPECT_EQ(game.Text("slavePriceValue"), std::to_string(slave.slavePrice));
  // With exactly the price in the purse, the sale must go through and leave 0.
  game.SetMoney(float(slave.slavePrice));
  game.Do("press interact");

  ASSERT_EQ(GladiatorManager::Instance->GetGladiatorCount(), 1);
  const Gladiator& man = *GladiatorManager::Instance->Active()[0];
  EXPECT_EQ(game.Money(), 0);
  EXPECT_EQ(man.gladiatorStats->mainStrength, slave.mainStrength);
  EXPECT_EQ(man.gladiatorStats->gladiatorExp, slave.exp);
  EXPECT_EQ(SlavesOnShow(), 7);
  // Names count from 1 and the array from 0, so slave#8 stands in cage[7].
  EXPECT_TRUE(SlaveManager::Instance->cage[7].GetBool("open"));
  game.Do("expect stored questbuyslave == completed");

  // He walks to his idle place, so the test allows him 100 seconds and accepts a distance below 1.
  game.Wait(100);
  EXPECT_LT(glm::distance(man.Owner().Position(), man.myIdle->place.position), 1);
  game.Sleep();
  EXPECT_EQ(SlavesOnShow(), 8);
  EXPECT_FALSE(SlaveManager::Instance->cage[7].GetBool("open"));
}

TEST(SlaveMarket, ABuyerIsToldWhereHisManWentUnlessTheQuestTicksIt) {
  // The same purchase is made under two quest numbers; under 4 it completes the quest step, and
  // the tip about the school must stay away.
  const struct {
    int quest;
    bool told;
  } cases[] = {{1, true}, {4, false}};
  for (const auto& c : cases) {
    Game game;
    game.store.Set(keys::kQuestNumber, c.quest);
    game.SetMoney(1e4F);
    game.Do("goto slave#2\npress interact\nwait 1");
    ASSERT_EQ(GladiatorManager::Instance->GetGladiatorCount(), 1) << c.quest;
    EXPECT_EQ(game.Text("tipTxt").find("school") != std::string::npos, c.told) << c.quest;
  }
}

TEST(SlaveMarket, ANewcomerNeverTakesTheNameOfOneOfOurs) {
  Game game;
  // Held by reference, so the assignments below change the list that the manager draws from.
  std::vector<std::string>& names = GladiatorNameManager::Instance->randomGladiatorNames;
  names = {"Brennus", "Sigmar", "Crixus"};
  RecruitGladiator().gladiatorName = "Brennus";
  RecruitGladiator().gladiatorName = "Crixus";
  // A draw that ignored the names in use would give Sigmar about once in three, so twenty in a row
  // rule out luck.
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_EQ(GladiatorNameManager::Instance->GetRandomGladiatorName(), "Sigmar");

  // With every name taken, a name is still given.
  names = {"Brennus"};
  EXPECT_EQ(GladiatorNameManager::Instance->GetRandomGladiatorName(), "Brennus");
}

TEST(SlaveMarket, EverySlaveAndCageDoorCanBeUsed) {
  Game game;
  for (size_t i = 0; i < SlaveManager::kCages; ++i) {
    const std::string number = std::to_string(i + 1);
    game.Do("goto slave#" + number + "\nexpect shown slaveInfoPanel");
    // The door must open by itself, with no slave bought.
    game.Do("goto cagedoor#" + number + "\npress interact\nwait 0.5");
    EXPECT_TRUE(SlaveManager::Instance->cage[i].GetBool("open")) << number;
  }
}

TEST(SlaveMarket, ASlavesCardGoesWhenTheLookPassesStraightToAnotherThing) {
  Game game;
  game.Do("lategame\ngoto slave\nexpect shown slaveInfoPanel");
  // The look goes from the slave to the cow with nothing between, so the slave's card must close
  // without a moment of looking at nothing.
  game.Do("goto cow\npress interact\nexpect shown cowInfoPanel\nexpect hidden slaveInfoPanel");
}

TEST(SlaveMarket, ARecruitIsNotNamedAfterAManOfTheSchoolWhileAnotherNameIsLeft) {
  Game game;
  GladiatorNameManager::Instance->randomGladiatorNames = {"Ajax", "Hector", "Orion"};
  RecruitGladiator().Rename("Ajax");
  RecruitGladiator().Rename("Hector");
  // Drawn afresh each round, so that a lucky draw cannot pass for the rule.
  for (int round = 0; round < 8; ++round) {
    Gladiator& third = RecruitGladiator();
    EXPECT_EQ(third.gladiatorName, "Orion");
    // With every name taken, one is given twice rather than none.
    Gladiator& fourth = RecruitGladiator();
    EXPECT_FALSE(fourth.gladiatorName.empty());
    // Both leave before the next round, which expects Orion to be free again while Ajax and Hector
    // stay taken.
    third.Owner().Hide();
    fourth.Owner().Hide();
  }
}

}  // namespace
}  // namespace lanista
