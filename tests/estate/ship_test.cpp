/*
 * Tests the sea trade first as bare arithmetic, through SettleSale and a random generator, and
 * then as scripted play at the ship officer's panel. The scripts buy ships and soldiers, load
 * goods, choose a region, sail and collect the money. Sleeping moves a trip forward, and reloading
 * or reopening the save shows which parts of the trade are stored.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "estate/ship/ship_panel.h"
#include "foundation/quests/quest_steps.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

constexpr std::string_view kVisitOfficer = "goto shipofficer\npress interact";

// Runs the script and compares the warning, then lets four seconds pass to keep it apart from the
// next one.
void ExpectRefusal(Game& game, std::string_view script, std::string_view warning) {
  game.Do(script);
  EXPECT_EQ(game.Warning(), warning);
  game.Wait(4);
}

TEST(SeaTrade, AWeakShipLosesAShareToTheMafiaOrToPirates) {
  Rng random;
  const auto revenue = [&](size_t danger, int power) {
    return SettleSale({5, 0, 3}, {75, 20, 33}, kDangerClasses[danger], power, random).revenue;
  };
  // 5 x 75 + 0 x 20 + 3 x 33 = 474, the full price, which the first danger class pays even to a
  // ship without power.
  EXPECT_EQ(revenue(0, 0), 474);
  std::map<int, int> losses;
  size_t danger = 1;
  // The power that the danger classes 1 to 4 ask for. Exactly that much still brings the full 474,
  // and one less costs a share on every trip.
  for (const int threshold : {15, 35, 60, 90}) {
    EXPECT_EQ(revenue(danger, threshold), 474);
    for (int trip = 0; trip < 500; ++trip) ++losses[revenue(danger, threshold - 1)];
    ++danger;
  }
  // The share is cut to whole coins good by good: 0.6 gives 225 + 59 = 284, and 0.3 gives 112 + 29
  // = 141. Four classes with 500 trips make 2000, so no other revenue may occur.
  EXPECT_EQ(losses[284] + losses[141], 2000);
  // Two trips in five should keep the larger share. The standard deviation is about 22, so 80
  // leaves room for chance.
  EXPECT_NEAR(losses[284], 800, 80);
}

TEST(SeaTrade, RefusesInOrderAndLoadsNoMoreThanFits) {
  Game game;
  // One coin short of the first ship, which costs 250.
  game.SetMoney(249);
  game.Do("set oliveoil int 9\nset salt int 9");
  game.Do(kVisitOfficer);
  ExpectRefusal(game, "click StartTradeBTN", "You should buy a ship");
  ExpectRefusal(game, "click OpenShipPanel\nclick BuyShipButton1", "I do not have enough money");
  game.SetMoney(250);
  ExpectRefusal(game, "click BuyShipButton1\nclick OpenTradePanel\nclick StartTradeBTN",
                "Choose a city to trade");
  ExpectRefusal(game, "click SelectedMapButton2\nclick StartTradeBTN",
                "You must load goods on board to trade");
  // 4 + 2 = 6 is one more than the ship holds, and the refusal must leave the goods in store.
  ExpectRefusal(game, "slide oliveOilSlider 4\nslide saltSlider 2\nclick UploadShipButton",
                "Ship's capacity is insufficient");
  // One oil less makes 3 + 2 = 5, which fits, and leaves 9 - 3 = 6 oil in store. Taking the salt
  // back restores its 9. The region chosen earlier is forgotten once the panel has been closed.
  game.Do(R"(click Minus
             click UploadShipButton
             expect text totalCapacityTxt 5/5KG
             expect stored oliveoil == 6
             click TakeSaltBtn
             expect text totalCapacityTxt 3/5KG
             expect stored salt == 9
             click CloseShipOfficerPanelButton
             press interact
             expect text mapNameTxt Please select a region)");
}

TEST(SeaTrade, TheFleetEndsWithTheThirteenthShipAndTheFifthSoldier) {
  Game game;
  game.SetMoney(50'000);
  game.Do(kVisitOfficer);
  game.Do("click OpenShipPanel");
  for (int number = 1; number <= 13; ++number) game.Do("click BuyShipButton" + Plain(number));
  game.Do("click OpenCrewPanel");
  for (int soldier = 0; soldier < 5; ++soldier) game.Do("click BuySoldierButton");

  game.Reload();
  game.Do(kVisitOfficer);
  game.Do(R"(click OpenShipPanel
             expect shown updateFinishObj
             expect hidden BuyShipButton1
             expect shown ship13
             expect text totalPowerTxT 110
             expect text totalCapacityTxt 0/90KG)");
  EXPECT_FALSE(ShipPanel::Instance->soldierBuybtn->IsInteractable());
  // Of the thirteen models, a loaded game makes only the one at the berth.
  const WireList<Object>& ships = ShipPanel::Instance->allships;
  // Ranks start at 0, so the thirteenth ship has rank 12.
  for (size_t rank = 0; rank < ships.size(); ++rank)
    EXPECT_EQ(ships[rank].Get<MeshRenderer>()->mesh != nullptr, rank == 12) << rank;
  // A mesh may exist and still be empty, so its indices are counted too.
  EXPECT_GT(ships[12].Get<MeshRenderer>()->mesh->indices[0].size(), 3000U);
}

TEST(SeaTrade, ATripOutlastsQuittingAndIsSettledByItsOwnRegion) {
  const ScratchFolder folder;
  const Driver::Options options{.saveFile = folder.File("save")};
  int oilPrice = 0;
  {
    // This game must end before the next one opens the same save file, hence the inner block.
    Game game(options);
    game.Do("set oliveoil int 5\nset questnumber int 3");
    game.Do(kVisitOfficer);
    game.Do(R"(click OpenShipPanel
               click BuyShipButton1
               click OpenTradePanel
               slide oliveOilSlider 5
               click UploadShipButton
               click SelectedMapButton10
               click StartTradeBTN
               expect text remaininDayTxt 3 day
               click OpenTradePanel
               expect hidden TakeOilBtn
               expect hidden ship1
               click CloseShipOfficerPanelButton)");
    // Button 10 stands for index 9. The price is noted now, to check later that the sale was
    // settled with it.
    oilPrice = ShipPanel::Instance->allInfoMaps[9].prices[0];
    EXPECT_TRUE(quest::kTradeShip.IsComplete(game.store));
    game.Sleep();
  }
  Game game(options);
  // The second of three nights at sea: the ship must still be away, with no money to collect.
  game.Sleep();
  game.Do(kVisitOfficer);
  game.Do("expect hidden ship1\nexpect hidden TakeMoney\nclick CloseShipOfficerPanelButton");
  game.Sleep();
  game.Do("expect shown ship1");
  // One more night and a reload after the return, to show that the uncollected money waits.
  game.Sleep();
  game.Reload();

  game.SetMoney(0);
  game.Do(kVisitOfficer);
  game.Do("click TakeMoney\nexpect text totalCapacityTxt 0/5KG\nexpect shown StartTradeBTN");
  // Called directly after the click has already collected: a second call must not pay again.
  ShipPanel::Instance->TakeMoney();
  const auto share = [&](float part) { return float(Truncate(float(oilPrice) * part * 5)); };
  // The crewless ship has lost a share, so the full price is not accepted. At an oil price of 75
  // the five units would bring 225 or 112.
  EXPECT_TRUE(game.Money() == share(0.6F) || game.Money() == share(0.3F)) << game.Money();
}

TEST(SeaTrade, NonsenseInTheSaveDoesNotStrandTheShip) {
  Game game;
  // More ships than the thirteen on sale, a trip mark other than notrip, a negative region and
  // day, and a negative sum to collect.
  game.Do(R"(set ownedshipnumber int 99
             set shipintrip string trip
             set shipdestination int -3
             set shippanelmyday int -1
             set takedmoneysaved int -50)");
  game.SetMoney(10);
  game.Reload();
  game.Do(kVisitOfficer);
  // The ship must be free again, and the stored -50 must not be taken from the purse.
  game.Do("click TakeMoney\nexpect stored shipintrip == notrip\nexpect stored money == 10");
}

}  // namespace
}  // namespace lanista
