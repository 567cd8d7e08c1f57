/*
 * Checks what remains of a gladiator after a night, a save and a load, and what a night takes from
 * him. Values are set on a recruited man or written as raw stored keys, passed through Sleep,
 * Reload or Feed, and read back. After a reload the tests look the man up by name again instead of
 * using earlier references.
 */
#include <gtest/gtest.h>

#include "foundation/items/item_manager.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "support/game.h"
#include "support/gladiators.h"

namespace lanista {
namespace {

// at() throws if the group has too few items, so a wrong index fails the test instead of reading
// past the end.
const Item& Gear(ItemGroup group, size_t index) { return *ItemManager::Instance->OfGroup(group).at(index); }

TEST(GladiatorRecord, HeIsTheSameAfterANightAndALoad) {
  Game game;
  Gladiator& before = RecruitGladiator({.health = 61, .lvl = 3, .exp = 40, .mainStrength = 7, .courage = 90});
  before.Rename("Verus");
  before.gladiatorEnum = GladiatorType::Dimachaerus;
  before.Count(MainStat::kDefense) = 33;
  before.wineCount = 20;
  before.Equip(Gear(ItemGroup::kDagger, 1), Hand::kLeft);
  before.Equip(Gear(ItemGroup::kDagger, 4), Hand::kRight);
  before.Equip(Gear(ItemGroup::kHelmet, 5));
  // Damage is derived from strength and gear, so an equal value after the load shows that both
  // came back.
  const float damage = before.gladiatorStats->damage;
  game.Sleep();
  game.Reload();

  ASSERT_EQ(GladiatorManager::Instance->GetGladiatorCount(), 1);
  Gladiator& man = game.Get<Gladiator>("Gladiator1");
  EXPECT_EQ(man.gladiatorName, "Verus");
  EXPECT_EQ(man.gladiatorEnum, GladiatorType::Dimachaerus);
  // The test sets only the type, never this flag, so loading has to work it out.
  EXPECT_TRUE(man.gladiatorTypeSetted);
  EXPECT_EQ(man.Count(MainStat::kDefense), 33);
  EXPECT_EQ(man.wineCount, 20);
  EXPECT_EQ(man.gladiatorStats->currentHealth, 61);
  EXPECT_EQ(man.gladiatorStats->damage, damage);
  // Courage is the exception among the values above: he was recruited with 90 and has 50
  // afterwards.
  EXPECT_EQ(man.gladiatorStats->courage, 50);
  EXPECT_EQ(man.equipment.InHand(Hand::kLeft), &Gear(ItemGroup::kDagger, 1));
  EXPECT_TRUE(man.changeGladiatorWeapon->daggerRight[Gear(ItemGroup::kDagger, 4).itemNumber]->IsShown());
  EXPECT_TRUE(man.changeGladiatorStyle->helmets[Gear(ItemGroup::kHelmet, 5).itemNumber]->IsShown());

  // Selling strips his gear at once, and the reload after it must not bring him back.
  man.GladiatorIsSelled();
  EXPECT_TRUE(man.equipment.IsEmpty());
  game.Reload();
  EXPECT_EQ(GladiatorManager::Instance->GetGladiatorCount(), 0);
}

// Damage is main strength plus weapons, so with nothing worn the 20 shows what a strength of 1e30
// is held to. Unusable item numbers leave the slots empty, and the negative wine price becomes the
// starting 5.
TEST(GladiatorRecord, AbsurdValuesLoad) {
  Game game;
  game.Do(R"(set Gladiator2gladiatorlive string live
             set Gladiator2gladiatortype string Emperor
             set Gladiator2helmetselected int -7
             set Gladiator2inventoryswordsave int 99999
             set Gladiator2mainstrength float 1e30
             set Gladiator2gladiatorwine int -3)");
  game.Reload();
  const Gladiator& man = game.Get<Gladiator>("Gladiator2");
  EXPECT_TRUE(man.Owner().IsShown());
  EXPECT_TRUE(man.equipment.IsEmpty());
  EXPECT_EQ(man.gladiatorStats->damage, 20);
  EXPECT_EQ(man.wineCount, 5);
}

// The potion lifts defense from 18 to 20, and a second one on the same day is refused. The raise
// brings the main value to 19, and the night removes the potion's share but keeps the raise.
TEST(GladiatorNight, APotionLeavesNoTrace) {
  Game game;
  const Item& potion = *ItemManager::Instance->Potion("bluepotion3");
  Gladiator& man = RecruitGladiator({.mainDefense = 18});
  GladiatorStats& stats = *man.gladiatorStats;
  EXPECT_TRUE(man.DrinkPotion(potion));
  EXPECT_FALSE(man.DrinkPotion(potion));
  EXPECT_EQ(stats.defense, 20);
  stats.Raise(MainStat::kDefense);
  game.Sleep();
  EXPECT_EQ(stats.defense, 19);

  man.DrinkPotion(potion);
  man.GladiatorIsSelled();
  // The recruit takes the place of the man just sold, so the same stats reference now describes
  // him. A defense of 4 shows that he inherited nothing from the potion.
  RecruitGladiator({.mainDefense = 4});
  game.Sleep();
  EXPECT_EQ(stats.defense, 4);
}

// Three units of food are too few for a meal and stay untouched, while water falls from 9 to
// somewhere between 0 and 5. Happiness has to drop from 80 to between 41 and 55.
TEST(GladiatorNight, WhatTheStoresCannotGiveCostsHappiness) {
  Game game;
  Gladiator& man = RecruitGladiator({.happiness = 80});
  game.store.Set(keys::kFood, 3);
  game.store.Set(keys::kWater, 9);
  man.Feed();
  EXPECT_EQ(game.store.Get(keys::kFood), 3);
  EXPECT_NEAR(game.store.Get(keys::kWater), 2.5, 2.5);
  EXPECT_NEAR(man.gladiatorStats->happiness, 48, 7);
}

}  // namespace
}  // namespace lanista
