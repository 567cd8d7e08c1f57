/*
 * Plays a whole game through scripted moves and checks buying at the stalls and selling from the
 * market cart. The seller tests walk to a ware, press interact and compare the warning, the purse
 * and the bag. The cart tests share a fixture that shows the cart's parent; sales are tried by
 * moving the clock to an hour or by calling BuyItem directly.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/items/market/market_cart.h"
#include "foundation/items/market/sellers.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/time/game_timer.h"
#include "foundation/upgrades.h"
#include "support/game.h"
#include "support/items.h"

namespace lanista {
namespace {

TEST(GearSellers, RefuseAFullBagBeforeAnEmptyPurse) {
  Game game;
  game.store.Set(keys::kQuestNumber, 2);
  game.Do("goto WeaponStall/ware");
  const SellItem& ware = game.Get<SellItem>("WeaponStall/ware");
  const float price = ware.sellableitem.prices;
  // One coin short with the bag filled as well, so both refusals apply and the warning tells which
  // is checked first.
  game.SetMoney(price - 1);
  FillFreeCells(Inventory::Instance->slots);
  game.Do("press interact");
  EXPECT_EQ(game.Warning(), "I can't carry more items");
  BagCell(5).Hold(nullptr);
  game.Do("wait 3\n press interact");
  EXPECT_EQ(game.Warning(), "I don't have enough money");

  game.SetMoney(price);
  // With the bag open, interact must not buy, although money and room now suffice.
  game.Do("press backpackbtn\n press interact\n press backpackbtn");
  EXPECT_TRUE(ware.Owner().IsShown());
  game.Do("press interact\n wait 0.1\n expect hidden selliteminfo");
  EXPECT_EQ(game.Money(), 0);
  EXPECT_EQ(BagCell(5).myItem, &ware.sellableitem);
  EXPECT_FALSE(ware.Owner().IsShown());
  EXPECT_TRUE(quest::kBuySword.IsComplete(game.store));
}

TEST(GearSellers, ShowOneWareAtEachPlaceAndAnyOfThemCanBeLookedAt) {
  Game game;
  const std::vector<SellItem*> wares = game.GetWorld().Root().GetInChildren<SellItem>();
  std::set<const SellItem*> seen;
  for (int night = 0; night < 150; ++night) {
    SellItemManager::Instance->RandomItemOpen();
    std::multiset<const Object*> places;
    for (const SellItem* ware : wares) {
      if (!ware->Owner().IsShown()) continue;
      EXPECT_EQ(places.count(ware->Owner().Parent()), 0U);
      places.insert(ware->Owner().Parent());
      if (!seen.insert(ware).second) continue;
      // The set of places already holds this ware, so its size is the ware's rank among those
      // shown: the third shown is ware#3.
      game.Do("goto ware#" + std::to_string(places.size()) + "\n wait 0.05");
      EXPECT_EQ(game.Text("selliteminfo/itemName"), ware->sellableitem.itemName);
    }
    ASSERT_EQ(places.size(), 12U);
  }
  EXPECT_EQ(seen.size(), wares.size());
}

TEST(GearSellers, AWaresCardStaysAlongTheStallButGoesWhenTheLookPassesToAPerson) {
  Game game;
  game.Do(R"(goto ware#1
             wait 0.05
             goto ware#2
             wait 0.05
             expect shown selliteminfo
             goto farmer
             wait 0.05
             expect hidden selliteminfo)");
}

class Cart : public testing::Test {
 protected:
  Cart() { game.Get("marketcart").Parent()->Show(); }

  void Open() { game.Do("goto marketcart\n press interact"); }
  // For hour 12 the clock is put at 11.59, just short of the hour, and one step is run.
  void Strike(int hour) {
    GameTimer::Instance->game_Time = float(hour - 1) + 0.59F;
    game.Step();
  }

  Game game;
  MarketCartManager& shop = *MarketCartManager::Instance;
};

TEST_F(Cart, SellsOnTheHourWhileOpenAndKeepsTheTakingsUntilFetched) {
  Inventory::Instance->AddItem(ItemNamed("Tuna"));
  Open();
  game.Do(
      "expect text estimatedTxt\n click Slot0\n click Slot62\n expect text estimatedTxt 60 - 100\n expect "
      "tidy");
  const Slot& cell = shop.marketCartSlot[2];
  for (int i = 0; i < 10; ++i) Strike(12);
  game.Do("click OpenShop\n press escape");
  // These hours lie outside the 10 to 21 tried below, so the tuna must still be in its cell.
  for (const int hour : {8, 9, 22, 23}) Strike(hour);
  ASSERT_NE(cell.myItem, nullptr);

  for (int hour = 10; hour <= 21 && cell.myItem; ++hour) {
    Strike(hour);
    // Tries less than ten seconds apart do not count, so the wait gives the next hour a chance of
    // its own.
    game.Wait(10.1);
  }
  const int takings = shop.earnedCoin;
  EXPECT_THAT(takings, testing::AllOf(testing::Ge(60), testing::Le(100)));
  const float before = game.Money();
  Open();
  // The second click finds nothing left: the purse grows by the takings once.
  game.Do("click marketCartPanel/TakeMoney\n click marketCartPanel/TakeMoney");
  EXPECT_EQ(game.Money(), before + float(takings));
}

TEST_F(Cart, TriesOnceInTenSecondsAndOnlyTheCellsShownAtItsLastOpening) {
  Open();
  game.Do("expect hidden Slot64\n click OpenShop\n press escape");
  GrantUpgrade(game.store, 2);
  // Cell 7 came with the upgrade after the last opening, so four spaced tries must leave the ruby
  // unsold.
  shop.marketCartSlot[7].Hold(&ItemNamed("Ruby"));
  for (int i = 0; i < 4; ++i) {
    shop.BuyItem();
    game.Wait(10.1);
  }
  EXPECT_EQ(shop.earnedCoin, 0);

  Open();
  EXPECT_EQ(shop.sellSlotExtension, 8);
  game.Do("expect tidy");
  FillFreeCells(shop.marketCartSlot);
  // Twenty tries with no time between them may empty one cell at most.
  for (int i = 0; i < 20; ++i) shop.BuyItem();
  EXPECT_LE(std::ranges::count(shop.marketCartSlot, nullptr, &Slot::myItem), 1);
}

}  // namespace
}  // namespace lanista
