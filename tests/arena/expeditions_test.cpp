/*
 * Tests the dungeon expeditions from sending a man to collecting what he brings, and the odds
 * behind the loot. The fixture drives the dungeon panel through text commands and looks straight
 * into the monk, who holds the selection and the loot slots. A night's sleep is what brings a man
 * back and fills the slots, so tests of the return go through Sleep. The Loot tests need no game
 * and check bands and frequencies of the rolls.
 */
#include <map>

#include <gmock/gmock.h>

#include "arena/expeditions/loot_button.h"
#include "arena/expeditions/monk.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "foundation/quests/quest_steps.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

class Expeditions : public testing::Test {
 protected:
  void Visit() { game.Do("goto dungeon\n press interact\n expect shown dungeonPanel"); }

  int FilledSlots() const {
    return int(std::count_if(monk.lootButtons.begin(), monk.lootButtons.end(),
                             [](const LootButton* slot) { return !slot->isEmpty(); }));
  }

  // Stands before the monk because members are built in this order, and his instance is there only
  // once the game is.
  Game game;
  Monk& monk = *Monk::Instance;
};

TEST_F(Expeditions, AManIsSentReturnsOvernightAndHisLootIsCollected) {
  // Level 4 is one short of what the second dungeon level asks for, so the first attempt must fail
  // and the second, at level 1, succeed.
  Gladiator& man =
      RecruitGladiator({.lvl = 4, .mainDefense = 9, .mainAgility = 9, .mainStrength = 9, .mainVitality = 9});
  game.store.Set(keys::kQuestNumber, 3);
  Visit();
  game.Do(
      "click DungeonRow1\n slide dungeonLevelSlider 2\n expect text sliderTxt easy\n click SendTheDungeon");
  EXPECT_EQ(game.Warning(), "Gladiator has to be level 5 and above");
  EXPECT_FALSE(man.inDungeon);

  // The second click on the same button must be refused, not send him twice.
  game.Do("wait 4\n slide dungeonLevelSlider 1\n click SendTheDungeon\n click SendTheDungeon");
  EXPECT_EQ(game.Warning(), "Gladiator is already in the dungeon");
  EXPECT_TRUE(quest::kSendDungeon.IsComplete(game.store));
  // Gives him time to walk to the dungeon, where the distance check expects him.
  game.Do("expect shown inTheDungeonObj\n expect tidy\n key Escape\n wait 20");
  EXPECT_EQ(monk.selectedObject, nullptr);
  EXPECT_LT(glm::distance(man.Owner().Position(), monk.dungeonTransformPos), 0.5F);

  game.Sleep();
  EXPECT_FALSE(man.IsAway());
  EXPECT_LT(glm::distance(man.Owner().Position(), monk.ludusMiddleTransformPos), 5);
  ASSERT_GT(FilledSlots(), 0);

  Visit();
  game.Do("click DungeonRow1\n expect tidy");
  size_t bagged = 0;
  for (LootButton* slot : monk.lootButtons) {
    // Filled slots are clicked in order, and an emptied one no longer answers to "LootClick", so
    // that name is each time the slot at hand.
    if (slot->isEmpty()) continue;
    const Item* item = slot->myItem;
    const FloatKey stock{slot->lootSpecialName};
    // Worked out before the click, while the slot still knows its count.
    const float expected = game.store.Get(stock) + float(slot->lootCount);
    game.Do("click LootClick");
    if (item) {
      // Items land in the bag one after another from its first cell, materials in the store.
      EXPECT_EQ(BagCell(bagged++).myItem, item);
    } else {
      EXPECT_EQ(game.store.Get(stock), expected);
    }
  }
  EXPECT_FALSE(game.IsShown("LootClick"));
}

TEST_F(Expeditions, AManWhoDiesBringsNothing) {
  // One point of health does not last a night in the dungeon.
  Gladiator& man = RecruitGladiator({.health = 1, .lvl = 3});
  Visit();
  game.Do("click DungeonRow1\n click SendTheDungeon\n click CloseDungeonPanelButton");
  game.Sleep();
  EXPECT_FALSE(man.IsLive());
  EXPECT_EQ(FilledSlots(), 0);
  Visit();
  game.Do("expect shown dungeonPanel/noGladiatorPanel\n expect hidden DungeonRow1");
}

TEST_F(Expeditions, ASaleNeitherLocksARowNorLeavesAGhostSelected) {
  Gladiator& first = RecruitGladiator();
  RecruitGladiator({.lvl = 3});
  Gladiator& third = RecruitGladiator();
  Visit();
  game.Do("click DungeonRow2\n click SendTheDungeon\n click DungeonRow1");
  // Sells the man whose row is selected. The selection must be dropped, and the others move up:
  // the second man is now in row 1 and the third in row 2.
  first.GladiatorIsSelled();
  game.Step();
  EXPECT_FALSE(monk.sendTheDungeonButton->IsInteractable());
  game.Do("click DungeonRow2");
  EXPECT_EQ(monk.selectedObject->myGladiator, &third);
}

TEST_F(Expeditions, LootWaitsForRoomAndFillsTheFirstGap) {
  // An unknown dungeon name yields nothing, even at a high score.
  monk.LootTime("nowhere", 9);
  EXPECT_EQ(FilledSlots(), 0);
  monk.lootButtons[0].Hold(ItemNamed("Ruby"));
  monk.lootButtons[1].Hold({LootMaterial::kIron, 9}, {});
  // Far more loot than there is room for, so every slot is filled behind the two set by hand.
  for (int i = 0; i < 20; ++i) monk.LootTime("hell", 9);
  FillFreeCells(Inventory::Instance->slots);
  const float iron = game.store.Get(keys::kIron);
  Visit();
  game.Do("click LootClick");
  EXPECT_EQ(game.Warning(), "I can't carry more items");
  // The ruby could not be taken and keeps its slot, so the iron is still the second one.
  EXPECT_EQ(game.Text("LootClick#2"), "x9");
  game.Do("click LootClick#2");
  EXPECT_EQ(game.store.Get(keys::kIron), iron + 9);
  EXPECT_EQ(FilledSlots(), 27);
  // Taking the iron left 27 of 28 slots filled; new loot must go into that gap.
  monk.LootTime("novice", 1);
  EXPECT_EQ(FilledSlots(), 28);
}

TEST(Loot, EveryScoreFallsInItsBand) {
  const std::map<int, std::pair<int, int>> rolls{{9, {3, 4}}, {7, {2, 3}}, {5, {1, 2}},
                                                 {4, {1, 2}}, {3, {1, 1}}, {2, {1, 1}},
                                                 {1, {2, 2}}, {0, {1, 1}}, {-8, {1, 1}}};
  for (const auto& [score, expected] : rolls) {
    // Keyed by score, with the least and most number of rolls: at 9 a man gets three or four, at
    // -8 still one.
    const LootRange range = LootOddsOf(0, float(score), false).rolls;
    EXPECT_EQ(std::pair(range.least, range.most), expected) << score;
  }
  // With the same score of 4, the flag lifts the most money from 19 to 39 in the first case.
  EXPECT_EQ(LootOddsOf(1, 4, false).money.most, 19);
  EXPECT_EQ(LootOddsOf(1, 4, true).money.most, 39);
  EXPECT_EQ(LootOddsOf(2, 4, true).money.most, 19);
}

TEST(Loot, RollsKeepToTheirOddsAndReachBothEnds) {
  Rng rng(3);
  const LootOdds odds = LootOddsOf(3, 9, false);
  std::map<LootMaterial, std::vector<int>> amounts;
  for (int i = 0; i < 50'000; ++i) {
    if (const auto loot = RollMaterial(odds, rng)) amounts[loot->material].push_back(loot->amount);
  }
  for (const auto& [material, drawn] : amounts) {
    // Of 50,000 rolls wine should take 16 in 100, which is 8000, and the others 8 in 100 each. The
    // seed is fixed, so a passing run stays a passing run.
    EXPECT_NEAR(double(drawn.size()), material == LootMaterial::kWine ? 8000 : 4000, 300);
    const auto [least, most] = std::minmax_element(drawn.begin(), drawn.end());
    EXPECT_EQ(std::pair(*least, *most),
              material == LootMaterial::kMoney ? std::pair(200, 299) : std::pair(8, 14));
  }
  // The loop judges only materials that turned up, so a missing one is caught here.
  EXPECT_EQ(amounts.size(), 4U);
}

}  // namespace
}  // namespace lanista
