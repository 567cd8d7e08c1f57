/*
 * Works the manager's desk by scripted clicks and checks the outcome in the store, the purse and
 * the managers. One test buys training equipment and reloads the game to see pieces and offers
 * come back; the other auctions a man until his price is paid. Steps build on one another, so a
 * click relies on the panel and money that earlier steps left.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "foundation/upgrades.h"
#include "gladiators/ludus/my_gladiator_manager.h"
#include "gladiators/training/training_object.h"
#include "gladiators/training/training_registry.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

constexpr const char* kOpenDesk = "goto ludusmanager\n press interact\n";
constexpr Recruit kWorth600{
    .lvl = 5, .exp = 40, .mainDefense = 3, .mainAgility = 4, .mainStrength = 6, .mainVitality = 2};

TEST(EquipmentShops, SellStepByStepAndRestoreAtLoad) {
  Game game;
  game.Do(kOpenDesk);
  game.SetMoney(349.99F);
  game.Do("click BuySlot2CursedPuppet\n click BuySlot2WoodDummy");
  EXPECT_EQ(game.store.Get(StringKey{"strengthbuyslot2"}), "cursedpuppet");

  // The wood dummy and the straw man together cost exactly 350, so a wrong price for either leaves
  // a sum other than 0.
  game.SetMoney(350);
  game.Do("click BuySlot2WoodDummy\n click OpenDefensePanel\n click BuySlot4StrawMan");
  EXPECT_EQ(game.Money(), 0);

  game.Reload();
  const TrainingObject* piece = TrainingRegistryOf(MainStat::kStrength).GetEmptyTrainingSlot();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(std::pair(piece->slotValue, piece->quality), std::pair(2, 2));
  EXPECT_TRUE(TrainingRegistryOf(MainStat::kDefense).HasATrainingEquipment());
  // Slot 2 now offers the step after the wood dummy, while slot 1, where nothing was bought, still
  // offers the first.
  game.Do(kOpenDesk);
  EXPECT_TRUE(game.IsShown("BuySlot2SadDummy") && game.IsShown("BuySlot1CursedPuppet"));
}

TEST(Auction, TakesOneBareManAtATimeAndPaysTheLastBid) {
  Game game;
  Gladiator& first = RecruitGladiator(kWorth600);
  RecruitGladiator({.lvl = 3});
  RecruitGladiator({.lvl = 2});
  const Item& sword = *ItemManager::Instance->OfGroup(ItemGroup::kSword).front();
  first.Equip(sword);
  GrantUpgrade(game.store, 11);
  game.SetMoney(0);
  game.Do(kOpenDesk + std::string("click OpenMyGladiatorSPanel\n click PutInAuction"));
  EXPECT_EQ(game.Warning(), "There should be no items in the gladiator");
  EXPECT_FALSE(game.Get<Button>("PutInAuction#3").IsInteractable());

  first.Unequip(sword);
  game.Do("wait 3\n click PutInAuction");
  // 672 is 600 with 12 per cent on top.
  EXPECT_EQ(MyGladiatorManager::Instance->lastBid, 672);
  EXPECT_FALSE(first.Owner().IsShown());
  game.Do("click PutInAuction");
  EXPECT_EQ(game.Warning(), "You can only have one auction at a time");

  // Still unpaid after 29 seconds and paid by 31, which pins the closing time between them.
  game.Wait(29);
  EXPECT_EQ(game.Money(), 0);
  game.Wait(2);
  EXPECT_GE(game.Money(), 672 + 7 * 10);
  EXPECT_EQ(game.Money(), MyGladiatorManager::Instance->lastBid);
  // The first row now holds the second man, at his own price.
  EXPECT_EQ(game.Text("startPricetxt"), "90");
}

}  // namespace
}  // namespace lanista
