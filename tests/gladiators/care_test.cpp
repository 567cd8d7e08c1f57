/*
 * Visits the estate's staff by script and checks upgrades, potion brewing and healing. The tests
 * share one fixture: HireStaff writes the contracts and reloads, Visit walks up and opens a panel,
 * and WarningAfter runs a script and hands back the warning it caused. Stocks and money are set
 * straight in the store, so costs can be read from what is left.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/upgrades.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

class Care : public testing::Test {
 protected:
  // The contracts are read as the estate loads.
  void HireStaff() {
    game.Do("set doctoreemployee string employed\n set mediscusemployee string employed");
    game.Do("set doctoreemployeeday int 5\n set mediscusemployeeday int 5");
    game.Reload();
  }

  void Visit(const std::string& person) { game.Do("goto " + person + "\n press interact"); }

  bool CanPress(std::string_view button) const { return game.Get<Button>(button).IsInteractable(); }

  // Lets the warning fade, since it would keep the next one from showing.
  std::string WarningAfter(std::string_view script) {
    game.Do(script);
    const std::string warning = game.Warning();
    game.Wait(4);
    return warning;
  }

  Game game;
};

TEST_F(Care, AnUpgradeIsPaidOnceOpensItsBranchesAndOutlastsALoad) {
  HireStaff();
  Visit("doctore");
  // Half a nail short of the price, with the rest exact: once nails reach 2, the purchase brings
  // the stocks and the money to 0. The cost is thus 15 wood, 2 iron, 2 nails and 50 coins.
  game.Do("set wood float 15\n set iron float 2\n set nail float 1.5\n set money float 50\n expect tidy");
  game.Do("hover doctorePanel/Button2\n expect text doctorePanel/coinTxt x300");
  EXPECT_EQ(game.Text("doctorePanel/woodTxt"), "");
  EXPECT_FALSE(CanPress("doctorePanel/Button2"));
  EXPECT_EQ(WarningAfter("click doctorePanel/Button1"), "I don't have enough material");
  EXPECT_EQ(game.Money(), 50);

  game.Do("set nail float 2\n click doctorePanel/Button1\n expect stored doctorebutton1 == buyed");
  for (const FloatKey stock : {keys::kWood, keys::kIron, keys::kNail, keys::kMoney})
    EXPECT_EQ(game.store.Get(stock), 0) << stock.name;
  // A second click on a bought upgrade must neither warn nor charge.
  game.Do("set wood float 99\n set iron float 99\n set nail float 99\n set money float 99");
  EXPECT_EQ(WarningAfter("click doctorePanel/Button1"), "");
  EXPECT_EQ(game.Money(), 99);

  GrantUpgrade(game.store, 10);
  game.Reload();
  Visit("doctore");
  std::vector<int> pressable;
  // Goes through twelve nodes, so the expected list also rules out those it leaves out.
  for (int node = 1; node <= 12; ++node) {
    if (CanPress("doctorePanel/Button" + std::to_string(node))) pressable.push_back(node);
  }
  EXPECT_THAT(pressable, testing::ElementsAre(1, 2, 3, 7, 12));
}

TEST_F(Care, APotionIsBrewedFromExactlyItsFlowers) {
  // One green flower short: the potion takes 3 blue, 9 red, 3 purple and 4 green, and brewing
  // leaves none. The first three warnings come in the order power, type, material.
  game.Do(R"(set questnumber int 4
             set blueNeeded float 3
             set redNeeded float 9
             set purpleNeeded float 3
             set greenNeeded float 3
             goto alchemist
             press interact
             expect tidy)");
  EXPECT_EQ(WarningAfter("slide potionPowerSlider 0\n click BuildPotion"),
            "You should increase your potion power");
  EXPECT_EQ(WarningAfter("slide potionPowerSlider 2\n click BuildPotion"), "You must choose a potion type");
  EXPECT_EQ(WarningAfter("click alchemistpanel/StregthButton\n click BuildPotion"),
            "I don't have enough material");
  EXPECT_EQ(game.Text("neededCountTxt#2"), "x9");
  EXPECT_EQ(game.Text("potionPowerPercent"), "+5");

  game.Do("set greenNeeded float 4\n click BuildPotion");
  EXPECT_EQ(BagCell(0).myItem, &ItemNamed("Strength Potion"));
  EXPECT_TRUE(quest::kCreatePotion.IsComplete(game.store));
  for (const FloatKey flower :
       {keys::kBlueFlowers, keys::kRedFlowers, keys::kPurpleFlowers, keys::kGreenFlowers})
    EXPECT_EQ(game.store.Get(flower), 0) << flower.name;

  // Reopening the panel forgets the chosen type.
  game.Do("key Escape\n press interact");
  EXPECT_EQ(WarningAfter("click BuildPotion"), "You must choose a potion type");
  // No type is chosen and no flowers are left, yet the full bag is what gets reported, so it is
  // checked before both.
  FillFreeCells(Inventory::Instance->slots);
  EXPECT_EQ(WarningAfter("click BuildPotion"), "I can't carry more items");
}

TEST_F(Care, TheMedicHealsOneManADay) {
  HireStaff();
  const GladiatorStats& first = *RecruitGladiator({.health = 1}).gladiatorStats;
  const GladiatorStats& second = *RecruitGladiator({.health = 30, .mainVitality = 5}).gladiatorStats;
  Visit("mediscus");
  game.Do("expect text medicusPanel/healthTxt");
  EXPECT_FALSE(CanPress("HealButton")) << "until a man is chosen";
  game.Do("click SelectMediscus1\n expect text medicusPanel/healthTxt %1\n click HealButton");
  // From 1, the healing adds at least 20 and less than 40.
  EXPECT_THAT(first.currentHealth, testing::AllOf(testing::Ge(21), testing::Lt(41)));
  game.Do("click SelectMediscus2\n expect tidy\n click CloseMedicusPanelButton");
  Visit("mediscus");
  EXPECT_FALSE(CanPress("HealButton"));

  game.Do("key Escape");
  // A night gives the medic his next healing; with upgrade 9 it fills the second man up to his
  // maximum.
  game.Sleep();
  GrantUpgrade(game.store, 9);
  Visit("mediscus");
  game.Do("click SelectMediscus2\n click HealButton");
  EXPECT_EQ(second.currentHealth, second.maxHealth);
}

}  // namespace
}  // namespace lanista
