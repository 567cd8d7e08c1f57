/*
 * Trades at the food stall and with the nail seller through their panels, checking money, stock
 * and stored goods as it goes. Prices, purse and stores are set first, so that each purchase or
 * sale has one exact result.
 */
#include "estate/market/stalls.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "foundation/global_price_list.h"
#include "foundation/time/sleep_manager.h"
#include "support/game.h"

namespace lanista {
namespace {

TEST(Stalls, SellUntilTheStockIsGoneAndRestockOvernight) {
  Game game;
  GlobalPriceList::Instance->foodPrice = 1.5F;
  game.Do("goto foodbasket\npress interact");
  const FoodBasket& stall = *SleepManager::Instance->foodPanel;
  StallLine& food = *stall.supply;
  food.SetStock(45);

  game.SetMoney(15);
  // Eleven cost 16.5, more than the 15 in hand. The whole purchase is refused, not cut down to
  // ten.
  game.Do("slide foodSlider 11\nclick BuyButton");
  EXPECT_EQ(game.Money(), 15);
  EXPECT_EQ(food.Stock(), 45);
  game.Do("click Minus\nclick BuyButton");
  EXPECT_EQ(game.Money(), 0);
  EXPECT_EQ(food.Stock(), 35);
  // 17 is half of the remaining 35, rounded down.
  EXPECT_EQ(food.Chosen(), 17);

  game.SetMoney(100);
  game.Do("slide foodSlider 35\nclick BuyButton");
  // 35 x 1.5 = 52.5, but whole coins are charged: 100 - 52 = 48.
  EXPECT_EQ(game.Money(), 48);
  game.Do("click CloseFoodPanelButton\npress interact");
  EXPECT_EQ(food.Stock(), 0);
  EXPECT_FALSE(stall.buyBtn->IsInteractable());

  game.Do("click CloseFoodPanelButton");
  game.Sleep();
  EXPECT_GE(food.Stock(), 20);
  EXPECT_LE(food.Stock(), 69);
}

TEST(Stalls, TheNailSellerPaysOnlyForWhatThePlayerHas) {
  Game game;
  game.SetMoney(0);
  // Half a nail can't be sold, and a negative store of wood must neither be sold nor change.
  game.store.Set(keys::kNail, 10.5F);
  game.store.Set(keys::kWood, -4);
  game.Do("goto nailman\npress interact\nclick SellPanelOpen\nslide nailSlider 10\nclick Plus\nclick Plus#2");
  NailManPanel& stall = *SleepManager::Instance->nailMan;
  const float stock = stall.buyLines[0].Stock();

  // Two fingers can press twice within one frame.
  stall.SellButton();
  stall.SellButton();
  // Ten nails are paid for once, so the second call finds nothing more to sell.
  EXPECT_EQ(game.Money(), 40);
  EXPECT_EQ(game.store.Get(keys::kNail), 0.5F);
  EXPECT_EQ(game.store.Get(keys::kWood), -4);
  EXPECT_EQ(stall.buyLines[0].Stock(), stock);
}

}  // namespace
}  // namespace lanista
