#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "estate/farm/cow.h"
#include "estate/farm/farmer_panel.h"
#include "foundation/quests/quest_steps.h"
#include "support/game.h"

namespace lanista {
namespace {

// The benchmark and many tests stand on it, so it must be a game that play could have stored.
TEST(LateGame, IsAGameThatPlayCouldHaveStored) {
  Driver game;
  game.Do("lategame");

  Object& player = game.Get("Player");
  const Vec3 facing = player.Forward();
  game.Do("axis MX 1\nwait 0.5\naxis MX 0");
  EXPECT_LT(glm::dot(player.Forward(), facing), 0.999F) << "the view does not turn";

  int live = 0;
  for (const Cow* animal : game.GetWorld().FindAll<Cow>()) live += animal->Owner().IsShown() ? 1 : 0;
  EXPECT_EQ(live, 3 * int(FarmerPanel::kHerdSize));
  EXPECT_FALSE(game.store.Has(StringKey{"cowsavedvalue" + std::to_string(3 * FarmerPanel::kHerdSize)}));

  // Steps that count whenever they are done: a school that far on has done them.
  for (const QuestStep& step : {quest::kSleep, quest::kArchitect, quest::kBuildBarn})
    EXPECT_TRUE(step.IsComplete(game.store)) << step.flag.name;

  game.Do("goto farmer\npress interact\nexpect tidy");
  FarmerPanel& farmer = *game.GetWorld().FindAll<FarmerPanel>().at(0);
  for (const size_t kind : {FarmerPanel::kCow, FarmerPanel::kSheep, FarmerPanel::kChicken}) {
    EXPECT_EQ(farmer.ownedTxt[kind].Text(), "x10") << kind;
    EXPECT_FALSE(farmer.buyButtons[kind].IsInteractable()) << kind;
  }
  game.Do("click CloseFarmerPanel\ngoto architect\npress interact\nclick Shed1Button");
  EXPECT_TRUE(game.IsShown("endShedObj"));
  for (int shed = 1; shed <= 7; ++shed)
    EXPECT_FALSE(game.IsShown("BuildShed" + std::to_string(shed) + "Button")) << "shed " << shed;
}

}  // namespace
}  // namespace lanista
