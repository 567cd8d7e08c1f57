/*
 * Puts values into the store that are far too large, negative or of the wrong type, and checks
 * that the game still loads and shows bounded numbers. The first two tests write into a running
 * game and read the texts on the panels and stalls. The last one writes the save, ends that game
 * and opens the file again.
 */
#include <limits>

#include <gtest/gtest.h>

#include "gladiators/panel/gladiator_sheet.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

// A save written by hand, or broken, may hold what play never stores; it shows as the nearest that play can.
TEST(AbsurdSave, ShowsNoMoreThanPlayCanReach) {
  Game game({}, "german");
  game.SetMoney(INFINITY);
  // Close to the lowest finite float and far outside the range of int, so it has to be limited
  // before any conversion.
  game.store.Set(keys::kWood, -3e38F);
  Gladiator& man = RecruitGladiator();
  man.gladiatorStats->gladiatorExp = -1e30F;
  game.Do("goto " + man.Owner().Name() + "\npress interact\nexpect shown gladiatorPanel");
  // Negative experience shows as none.
  EXPECT_EQ(game.Text("gladiatorExpTxt"), "%0.0");
  game.Do("click CloseGladiatorPanel\nwait 0.5\nexpect tidy");
  EXPECT_EQ(game.Text("moneyTxt"), "9999999");
  EXPECT_EQ(game.Text("woodTxt"), "-9999999");
}

TEST(AbsurdSave, TheStallsShowTheStoresAsThePurseShowsTheMoney) {
  Game game({}, "german");
  for (const FloatKey key :
       {keys::kFood, keys::kWine, keys::kWater, keys::kNail, keys::kWood, keys::kIron, keys::kWorms})
    game.store.Set(key, 3e38F);
  // The largest int: adding even one to it would overflow.
  for (const IntKey key : {keys::kFabric, keys::kOliveOil, keys::kSalt})
    game.store.Set(key, std::numeric_limits<int>::max());
  // Pairs the script that opens a stall with the path of the text showing what the player owns.
  const std::pair<const char*, const char*> stalls[] = {
      {"goto foodbasket\npress interact", "foodBasketPanel/supply/ownedTxt"},
      {"goto winebarrel\npress interact", "winePanel/supply/ownedTxt"},
      {"goto waterbarrel\npress interact", "waterPanel/supply/ownedTxt"},
      {"goto goodsman\npress interact", "goodsManPanel/ownedTxt"},
      {"goto nailman\npress interact", "nailManPanel/buyPanel/ownedTxt"},
      // Selling, the most that can be chosen is all that is owned.
      {"goto nailman\npress interact\nclick SellPanelOpen", "nailManPanel/sellPanel/ownedTxt"}};
  for (const auto& [visit, owned] : stalls) {
    SCOPED_TRACE(visit);
    game.Do(std::string(visit) + "\nwait 0.5\nexpect tidy");
    EXPECT_EQ(game.Text(owned), "9999999");
    // Closes the stall, so that the next visit starts from free play.
    game.Do("key Escape\nwait 0.5");
  }
}

TEST(AbsurdSave, AStartMarkStoredAsTextStillLoadsTheGame) {
  const ScratchFolder folder;
  const std::string path = folder.File("save.db");
  {
    Game game({.saveFile = path});
    game.SetMoney(7);
    // Writes text under the name of a key that is otherwise read with another type.
    game.store.Set(StringKey{keys::kGameAlreadyStart.name}, "50");
  }
  Game game({.saveFile = path});
  // A new game would draw its own money, so the 7 shows that the save was taken up.
  EXPECT_EQ(game.Money(), 7);
}

}  // namespace
}  // namespace lanista
