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
  game.store.Set(keys::kWood, -3e38F);
  Gladiator& man = RecruitGladiator();
  man.gladiatorStats->gladiatorExp = -1e30F;
  game.Do("goto " + man.Owner().Name() + "\npress interact\nexpect shown gladiatorPanel");
  EXPECT_EQ(game.Text("gladiatorExpTxt"), "%0.0");
  game.Do("click CloseGladiatorPanel\nwait 0.5\nexpect tidy");
  EXPECT_EQ(game.Text("moneyTxt"), "9999999");
  EXPECT_EQ(game.Text("woodTxt"), "-9999999");
}

TEST(AbsurdSave, AStartMarkStoredAsTextStillLoadsTheGame) {
  const ScratchFolder folder;
  const std::string path = folder.File("save.db");
  {
    Game game({.saveFile = path});
    game.SetMoney(7);
    game.store.Set(StringKey{keys::kGameAlreadyStart.name}, "50");
  }
  Game game({.saveFile = path});
  EXPECT_EQ(game.Money(), 7);
}

}  // namespace
}  // namespace lanista
