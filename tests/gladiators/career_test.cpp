/*
 * Plays long stretches of a gladiator's career through scripted input, then checks what the player
 * is shown and what ends up in the store. The scripts walk to an object, press interact and click
 * named widgets, while the assertions read money, warnings, stored keys and the man himself. The
 * first test runs two games in turn on one save file, so whatever the second game knows of the man
 * must have come from that file.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "foundation/upgrades.h"
#include "gladiators/market/slave.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

constexpr const char* kOpenHim = "goto Gladiator1\n press interact\n";

Gladiator& FirstMan() { return GladiatorManager::Instance->allGladiators[0]; }

// Gives orders only while he is idle and not resting, and otherwise just lets time pass. The cap
// of 100 rounds ends the loop even if the level is never reached, so the caller has to check the
// level itself.
void TrainToLevel(Game& game, int level) {
  for (int round = 0; round < 100 && FirstMan().gladiatorStats->gladiatorLevel < level; ++round) {
    if (FirstMan().myEnum == GladiatorEnum::Idle && !FirstMan().rest) {
      // Below 30 stamina he is sent to rest instead of training; at exactly 30 he still trains.
      const bool tired = FirstMan().gladiatorStats->currentStamina < 30;
      game.Do(kOpenHim + std::string("click TrainButton\n"));
      if (game.Get<Button>("VitalityButton").IsInteractable()) game.Do("click VitalityButton");
      game.Do(tired ? "click RestButton" : "slide trainingTimeSlider 4\n click trainPanel/TrainButton");
      game.Do("click CharacterButton\n press escape");
    }
    game.Wait(30);
  }
}

TEST(Career, FromTheCageToTheAuction) {
  const ScratchFolder folder;
  const Engine::Options options{.seed = 2, .saveFile = folder.File("save.db")};
  float strength = 0;
  {
    // The inner block destroys this game before the second one opens the same save file.
    Game game(options);
    game.SetMoney(5000);
    game.Do("goto slave\n expect shown slaveInfoPanel\n expect tidy");
    const int price = game.Get<Slave>("slave").slavePrice;
    game.Do("press interact");
    EXPECT_EQ(game.Money(), 5000 - price);

    // The sword goes straight into the first bag cell. Clicking Slot0 and then Slot74 puts it on
    // him; the reverse clicks after the reload take it off again.
    BagCell(0).Hold(ItemManager::Instance->OfGroup(ItemGroup::kSword).front());
    game.Do("wait 30\n" + std::string(kOpenHim) + "click Slot0\n click Slot74\n press escape");
    TrainToLevel(game, 3);
    game.Do(kOpenHim + std::string(R"(click MurmilloButton
                                      click RenameButton
                                      click nameInput
                                      type Спартак
                                      click ApproveButton
                                      press escape)"));
    game.Sleep();
    // Read after the night, so it is the value he should still have when the second game loads
    // him.
    strength = FirstMan().gladiatorStats->mainStrength;
  }

  Game game(options);
  const Gladiator& man = FirstMan();
  EXPECT_EQ(man.gladiatorName, "Спартак");
  EXPECT_EQ(man.gladiatorEnum, GladiatorType::Murmillo);
  EXPECT_EQ(man.gladiatorStats->gladiatorLevel, 3);
  EXPECT_EQ(man.gladiatorStats->mainStrength, strength);
  ASSERT_NE(man.equipment[GearPlace::kSword], nullptr);

  const float before = game.Money();
  game.Do(kOpenHim + std::string(R"(expect hidden gladiatorTypePanel
                                    click Slot74
                                    click Slot0
                                    press escape
                                    goto ludusmanager
                                    press interact
                                    click OpenMyGladiatorSPanel
                                    click PutInAuction
                                    wait 31)"));
  EXPECT_GT(game.Money(), before + 90);
  // A sold man keeps his stored key, which now reads "dead".
  EXPECT_EQ(game.store.Get(StringKey{"Gladiator1gladiatorlive"}), "dead");
}

TEST(Career, TheMarketRefusesThePoorAndAFullSchool) {
  Game game;
  game.SetMoney(0);
  game.Do("goto slave\n press interact");
  EXPECT_EQ(game.Warning(), "You don't have enough money!");
  // With 5000 in hand, lack of money can no longer be the reason for the next refusal. The
  // unchanged sum at the end shows that a refused purchase costs nothing.
  game.SetMoney(5000);
  game.Do("recruit 7\n wait 3\n press interact");
  EXPECT_EQ(game.Warning(), "You can't have more gladiators");
  EXPECT_EQ(game.Money(), 5000);
}

// The price of wine starts at 5 and doubles with each gift. The 15 in store pay for 5 and then 10,
// which leaves nothing and a next price of 20, so the third click is refused.
TEST(Career, TwoTypesNeedAnUpgradeAndWineDoublesInPrice) {
  Game game;
  const Gladiator& man = RecruitGladiator({.lvl = 3, .happiness = 0});
  GrantUpgrade(game.store, 4);
  game.store.Set(keys::kWine, 15);
  game.Do(kOpenHim);
  EXPECT_FALSE(game.Get<Button>("DimacharusButton").IsInteractable());
  game.Do(
      "expect tidy\n click RetiraiusButton\n click BrainButton\n click GiveWineButton\n click "
      "GiveWineButton");
  EXPECT_EQ(game.store.Get(keys::kWine), 0);
  EXPECT_EQ(man.wineCount, 20);
  EXPECT_GE(man.gladiatorStats->happiness, 40);
  game.Do("click GiveWineButton");
  EXPECT_EQ(game.Warning(), "I don't have enough wine");
}

}  // namespace
}  // namespace lanista
