/*
 * Checks that money spent on goods, materials or a bet does not come back as more than was paid
 * within a day. The functions that add trips read prices, stalls, recipes and payouts from the
 * running game and append to one shared list, so a Game has to exist before they are called. The
 * test runs them in turn, makes sure that each contributed something, and only then compares the
 * two sides of the trips.
 */
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "estate/forge/blacksmith_panel.h"
#include "estate/market/stalls.h"
#include "estate/tavern/gambling.h"
#include "foundation/global_price_list.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/market/market_cart.h"
#include "foundation/items/market/sellers.h"
#include "foundation/time/sleep_manager.h"
#include "gladiators/care/alchemist_panel.h"
#include "support/game.h"

namespace lanista {
namespace {

// One way of turning money into something and that back into money, as often as a day allows.
struct RoundTrip {
  // Printed when the comparison fails, so it has to tell one trip from another by itself.
  std::string what;
  float paid;
  // On average.
  float back;
};

using Trips = std::vector<RoundTrip>;

// The midpoint of the two bounds is the mean offer as long as offers are spread evenly between
// them.
float CartPays(const Item& item) {
  return item.prices * (MarketCartManager::kLowestOffer + MarketCartManager::kHighestOffer) / 2;
}

// Weighs the items of the pool equally. The pool must not be empty, since 0 / 0 would give NaN,
// and no comparison with NaN holds.
float CartPays(const ItemList& pool) {
  float sum = 0;
  for (const Item* item : pool) sum += CartPays(*item);
  return sum / float(pool.size());
}

// Bought piece by piece and sold all at once, and the other way round: neither may profit from the rounding.
void AddNailSellerTrips(Trips& trips) {
  NailManPanel& stall = *SleepManager::Instance->nailMan;
  // The two lists are matched by index, so a good must stand at the same place in both.
  for (size_t good = 0; good < stall.buyLines.size(); ++good) {
    StallLine& buy = stall.buyLines[good];
    StallLine& sell = stall.sellLines[good];
    constexpr int kMostInStock = 49;
    // Stock comes before choice, and both lines get the largest amount that the loop below will
    // ask for.
    buy.SetStock(kMostInStock);
    sell.SetStock(kMostInStock);
    buy.Choose(1);
    sell.Choose(1);
    // Price() follows the chosen amount, so the price of a single piece is read before the loop
    // changes the choice.
    const float buyOne = buy.Price();
    const float sellOne = sell.Price();
    for (int amount = 1; amount <= kMostInStock; ++amount) {
      buy.Choose(float(amount));
      sell.Choose(float(amount));
      const std::string what = buy.slider->Owner().Name() + " x" + std::to_string(amount);
      // Ten pieces bought singly repeat the rounding of one piece ten times, while their sale is
      // rounded once.
      trips.push_back({what + " sold at once", buyOne * float(amount), sell.Price()});
      trips.push_back({what + " bought at once", buy.Price(), sellOne * float(amount)});
    }
  }
}

// What the weapon and shield sellers ask, against what the market cart fetches.
void AddWareTrips(Trips& trips) {
  const SellItemManager& sellers = *SellItemManager::Instance;
  for (const WireList<Seller>* stalls : {&sellers.swordSeller, &sellers.shieldSeller}) {
    for (const Seller* stall : *stalls) {
      for (const std::vector<Object*>& place : stall->slot) {
        for (Object* ware : place) {
          const Item& item = ware->Get<SellItem>()->sellableitem;
          // The ware costs its full item price and the cart pays a fraction of that same price, so
          // this holds while the mean offer is not above 1.
          trips.push_back({"ware " + item.itemName, item.prices, CartPays(item)});
        }
      }
    }
  }
}

void AddSingleGoodsTrips(Trips& trips) {
  const GlobalPriceList& prices = *GlobalPriceList::Instance;
  const ItemManager& items = *ItemManager::Instance;
  // The item is dereferenced at once, so the manager must know it by exactly this name.
  trips.push_back({"medicine", float(prices.medicinePrice), CartPays(*items.Named("Medicine"))});
  trips.push_back({"syringe", float(prices.syringePrice), CartPays(*items.Named("Syringe"))});
}

// Materials are worth what the nail seller pays for them, whether bought or found.
void AddForgeTrips(Trips& trips) {
  const GlobalPriceList& prices = *GlobalPriceList::Instance;
  for (const ForgeLevel& level : kForgeLevels) {
    const Cost& cost = level.cost;
    const float paid = cost.money + cost.nail * prices.nailPrice + cost.wood * prices.woodPrice +
                       cost.iron * prices.ironPrice;
    // Counts through the enum as integers, so the groups from kHelmet to kNet must keep
    // consecutive values.
    for (int group = int(ItemGroup::kHelmet); group <= int(ItemGroup::kNet); ++group) {
      const ItemList pool = ItemManager::Instance->OfGroup(ItemGroup(group), level.tier);
      // Besides having nothing to forge, an empty pool would break both back() and the mean.
      if (pool.empty()) continue;
      trips.push_back({"forge, up to " + pool.back()->itemName, paid, CartPays(pool)});
    }
  }
}

void AddPotionTrips(Trips& trips) {
  const GlobalPriceList& prices = *GlobalPriceList::Instance;
  // In the order of FlowerCounts.
  const std::array flowerPrices{prices.blueFlowerPrice, prices.redFlowerPrice, prices.purpleFlowerPrice,
                                prices.greenFlowerPrice};
  for (const PotionKind kind :
       {PotionKind::kDefense, PotionKind::kVitality, PotionKind::kStrength, PotionKind::kAgility}) {
    for (size_t power = 1; power <= AlchemistPanel::kHighestPower; ++power) {
      const FlowerCounts& recipe = RecipeOf(kind, power);
      // Multiplies each flower count by its price and adds them up: counts 2, 1, 0, 0 at prices 3
      // and 4 for the first two give 10. The start value must be a float, as an int would cut the
      // fraction off every partial sum.
      const float paid = std::inner_product(recipe.begin(), recipe.end(), flowerPrices.begin(), 0.0F);
      const std::string name = PotionNameOf(kind, power);
      const Item* potion = ItemManager::Instance->Potion(name);
      // This leaves only the current function, so the caller has to check for a fatal failure
      // itself.
      ASSERT_NE(potion, nullptr) << name;
      trips.push_back({name, paid, CartPays(*potion)});
    }
  }
}

// On a fair die.
void AddDiceTrips(Trips& trips) {
  constexpr int kStake = 100;
  for (int choice = 1; choice <= Wager::kOdd; ++choice) {
    float back = 0;
    // A number pays 500 on one face in six, about 83 for a stake of 100. Parity pays 200 on three
    // faces, about 100, which just breaks even.
    for (int face = 1; face <= 6; ++face) back += float(Wager{choice, kStake}.Payout(face)) / 6;
    trips.push_back({"dice on " + std::to_string(choice), kStake, back});
  }
}

TEST(RoundTrips, NoneThatADayRepeatsReturnsMoreThanItCosts) {
  Game game;
  Trips trips;
  for (const auto add :
       {AddNailSellerTrips, AddWareTrips, AddSingleGoodsTrips, AddForgeTrips, AddPotionTrips, AddDiceTrips}) {
    const size_t before = trips.size();
    ASSERT_NO_FATAL_FAILURE(add(trips));
    // Without this, a list that came up empty would pass, having nothing to compare.
    ASSERT_GT(trips.size(), before) << "a kind of trade is missing";
  }
  // Breaking even is allowed. EXPECT rather than ASSERT lets one run report all the trips that
  // fail.
  for (const RoundTrip& trip : trips) EXPECT_LE(trip.back, trip.paid) << trip.what;
}

}  // namespace
}  // namespace lanista
