/*
 * Drives the architect through whole games: hiring, paying for a building, waiting for it and
 * loading again. Commands go to Game::Do as lines of text, and results are read from stored values
 * and from which objects are shown. An order moves from payment to a BuildingReady object and then
 * to the finished Obj.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "estate/construction/architect.h"
#include "support/staff.h"

namespace lanista {
namespace {

struct Order {
  std::string tab, stem, object;
  float nail, wood, iron, seconds;
};

std::vector<Order> AllOrders() {
  std::vector<Order> orders{{"Toilet", "Toilet", "toilet", 5, 15, 2, 50},
                            {"Chest", "Chest", "chest", 10, 40, 10, 100},
                            {"Forge", "Forge", "forge", 20, 50, 35, 100},
                            {"Barn", "Barn", "barn", 50, 60, 5, 100},
                            {"Woodshed", "Woodshed", "woodshed", 15, 40, 1, 100},
                            {"MarketCart", "MarketCart", "marketCart", 13, 28, 4, 50}};
  // The seven sheds share the tab Shed1 and must be ordered in turn, as the button for the second
  // appears once the first stands.
  for (const std::string n : {"1", "2", "3", "4", "5", "6", "7"})
    orders.push_back({"Shed1", "Shed" + n, "shed" + n, 10, 30, 2, 66.7F});
  return orders;
}

TEST(Construction, AllThirteenBuildingsRiseInTheirTimeAndStandAfterALoad) {
  Game game;
  Hire(game, "architect");
  for (const Order& order : AllOrders()) {
    SCOPED_TRACE(order.stem);
    // The stock is exactly the price, so zeros after the click show that the full price was taken
    // and no more.
    SetMaterials(game, order.nail, order.wood, order.iron);
    TalkTo(game, "architect");
    game.Do("click " + order.tab + "Button\nexpect tidy\nclick Build" + order.stem + "Button");
    game.Do("expect stored nail == 0\nexpect stored wood == 0\nexpect stored iron == 0");
    World& world = game.Get("architect").GetWorld();
    world.SetTimeScale(10);
    game.Do("await shown " + order.object + "BuildingReady");
    // Counting starts when the building site appears. At ten times the speed a toilet of 50
    // seconds takes 5, so it must be missing at 4.9 and stand at 5.1.
    game.Wait(order.seconds / 10 - 0.1);
    EXPECT_FALSE(game.IsShown(order.object + "Obj"));
    game.Wait(0.2);
    EXPECT_TRUE(game.IsShown(order.object + "Obj"));
    EXPECT_FALSE(game.IsShown(order.object + "BuildingReady"));
    world.SetTimeScale(1);
  }
  game.Do("expect stored questbuildbarn == completed");

  game.Reload();
  for (const Order& order : AllOrders()) EXPECT_TRUE(game.IsShown(order.object + "Obj")) << order.stem;
  TalkTo(game, "architect");
  EXPECT_FALSE(game.Get<Button>("BuildToiletButton").IsInteractable());
  game.Do("click Shed1Button\nexpect shown endShedObj\nexpect hidden BuildShed7Button");
}

TEST(Construction, AnOrderNeedsEveryMaterialAndIsKeptFromThePayment) {
  Game game;
  Hire(game, "architect");
  // A shed costs 10 nails, so one is missing. The untouched 99 wood shows that a refused order
  // takes nothing.
  SetMaterials(game, 9, 99, 99);
  TalkTo(game, "architect");
  game.Do("click Shed1Button\nclick BuildShed1Button\nexpect stored wood == 99");
  EXPECT_EQ(game.Warning(), "Not enough material to do this");

  // The shed is paid for but not yet built when the game is loaded again. It stands afterwards, so
  // the order must have been stored with the payment.
  game.Do("set nail float 10\nclick BuildShed1Button\nexpect hidden shed1Obj");
  game.Reload();
  TalkTo(game, "architect");
  game.Do("expect shown shed1Obj\nclick Shed1Button\nexpect shown BuildShed2Button");
}

TEST(Construction, TheArchitectFinishesBeforeHeLeaves) {
  Game game;
  Hire(game, "architect");
  SetMaterials(game, 99, 99, 99);
  TalkTo(game, "architect");
  // The contract runs out during the night while the toilet is still being built. He stays busy
  // until it stands and is for hire again only afterwards.
  game.Do("click BuildToiletButton\nset architectemployeeday int 1");
  SleepUndisturbed(game);
  TalkTo(game, "architect");
  EXPECT_EQ(game.Warning(), "Architect is busy now");
  game.Do("await shown toiletObj\nwait 1.1");
  EXPECT_TRUE(game.Get<Architect>("architect").IsForHire());
}

}  // namespace
}  // namespace lanista
