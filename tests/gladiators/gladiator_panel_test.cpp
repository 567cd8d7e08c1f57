/*
 * Drives the gladiator's panel through its buttons and compares what it shows with the man behind
 * it. Most tests share a fixture that holds one running game, opens the panel by walking up to a
 * man, and returns the warning after a refused click. Several tests close and reopen the panel, or
 * open it for another man, to tell what belongs to the man from what is dropped with the window.
 */
#include "gladiators/panel/gladiator_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/upgrades.h"
#include "gladiators/panel/gladiator_sheet.h"
#include "gladiators/training/training_object.h"
#include "gladiators/training/training_registry.h"
#include "support/game.h"
#include "support/gladiators.h"
#include "support/items.h"

namespace lanista {
namespace {

class GladiatorWindow : public testing::Test {
 protected:
  void Open(const Gladiator& man) {
    game.Do("goto " + man.Owner().Name() + "\npress interact\nexpect shown gladiatorPanel");
  }
  void Close() { game.Do("click CloseGladiatorPanel"); }
  // Waits first, so that successive refusals are spaced apart, then returns whatever warning
  // stands after the click. The panel must already be open.
  std::string RefusalOf(const std::string& button) {
    game.Wait(4);
    game.Do("click " + button);
    return game.Warning();
  }

  Game game;
};

TEST_F(GladiatorWindow, TheTypeIsAskedFromLevelThreeUntilItIsChosen) {
  Gladiator& man = RecruitGladiator({.lvl = 2});
  man.Equip(ItemNamed("Wooden Sword"));
  Open(man);
  EXPECT_FALSE(game.IsShown("gladiatorTypePanel"));
  Close();

  // The level is written directly while the panel is closed, so the question has to come from his
  // level at the moment of opening, not from a level-up event.
  man.gladiatorStats->gladiatorLevel = 3;
  GrantUpgrade(game.store, 5);
  Open(man);
  // Putting the choice off settles nothing: the type buttons are there again on the next opening.
  game.Do("expect tidy\nclick LaterButton");
  Close();
  Open(man);
  // Upgrade 5 unlocks Dimachaerus but not this type. The career test grants 4 and finds the
  // reverse.
  EXPECT_FALSE(game.Get<Button>("RetiraiusButton").IsInteractable());
  game.Do("click DimacharusButton\nclick StatsButton");
  EXPECT_EQ(game.Text("availablegladiatorType"), "-Dimachaerus-");
  const auto& panel = game.Get<GladiatorPanel>("gladiatorPanel");
  // After the choice the shield slot takes a knife and the sword slot turns down the wooden sword,
  // yet the sword he already wears stays. The new limits govern what is put in, not what is
  // already held.
  EXPECT_TRUE(panel.shieldSlot->Accepts(ItemNamed("Bone Knife")));
  EXPECT_FALSE(panel.swordSlot->Accepts(ItemNamed("Wooden Sword")));
  EXPECT_EQ(panel.swordSlot->myItem, &ItemNamed("Wooden Sword"));
  Close();
  Open(man);
  EXPECT_FALSE(game.IsShown("gladiatorTypePanel"));
}

TEST(GladiatorTypeLabel, IsTheSameInEveryLanguage) {
  // Each language gets a fresh game, and the label has to read "-Slave-" in both.
  for (const char* language : {"german", "chinese"}) {
    Game game({}, language);
    const Gladiator& man = RecruitGladiator();
    game.Do("goto " + man.Owner().Name() + "\npress interact\nexpect shown gladiatorPanel");
    EXPECT_EQ(game.Text("availablegladiatorType"), "-Slave-") << language;
  }
}

TEST_F(GladiatorWindow, OnlyAnApprovedNameIsTaken) {
  Gladiator& man = RecruitGladiator();
  const std::string former = man.gladiatorName;
  Open(man);
  game.Do("click RenameButton\ntype Nobody");
  // Closing without approval must drop both the typed text and the rename box.
  Close();
  Open(man);
  EXPECT_FALSE(game.IsShown("renamePanel"));
  EXPECT_EQ(man.gladiatorName, former);

  game.Do("click RenameButton");
  // Nothing has been typed since the box was opened, so there is no name to approve.
  EXPECT_FALSE(game.Get<Button>("renamePanel/ApproveButton").IsInteractable());
  // Twenty letters are typed and twelve are kept.
  game.Do("type WWWWWWWWWWWWWWWWWWWW\nclick renamePanel/ApproveButton\nexpect tidy");
  EXPECT_EQ(man.gladiatorName, std::string(12, 'W'));
}

TEST_F(GladiatorWindow, TrainingIsRefusedInOrderAndRestEndsIt) {
  Gladiator& man = RecruitGladiator();
  Open(man);
  game.Do("click gladiatorPanel/TrainButton");
  EXPECT_EQ(RefusalOf("trainPanel/TrainButton"), "You must select Training Type");
  game.Do("click VitalityButton\nslide trainingTimeSlider 3");
  EXPECT_EQ(RefusalOf("RestButton"), "Gladiator is not tired!");

  // All vitality pieces are marked full by hand, then the one at index 2 is freed. That leaves a
  // single candidate, so the check on his training object can name the exact piece.
  const auto& pieces = TrainingRegistryOf(MainStat::kVitality).slots;
  for (TrainingObject* piece : pieces) piece->isFull = true;
  EXPECT_EQ(RefusalOf("trainPanel/TrainButton"), "All training areas are full!");
  pieces[2]->isFull = false;
  game.Do("click trainPanel/TrainButton\nexpect shown EndTrainButton");
  EXPECT_EQ(man.myTrainingObject, pieces[2]);
  EXPECT_EQ(man.trainingHour, 3);

  // One raise takes vitality from 0 to 1, and a count of 50 out of 100 fills half the ring.
  // Stamina is lowered to 60 because the rest button refuses a man who is not tired.
  man.gladiatorStats->Raise(MainStat::kVitality);
  man.Count(MainStat::kVitality) = 50;
  man.gladiatorStats->currentStamina = 60;
  // One frame lets the sheet pick up values that were changed behind its back.
  game.Step();
  EXPECT_EQ(game.Text("VitalityButton/value"), "1");
  EXPECT_NEAR(game.Get<GladiatorSheet>("gladiatorPanel").upperring[3].FillAmount(), 0.5F, 0.01F);
  // Resting during training has to end the session and free the piece as well.
  game.Do("click RestButton\nwait 0.1\nexpect hidden RestButton");
  EXPECT_FALSE(man.IsTraining());
  EXPECT_FALSE(pieces[2]->isFull);

  EXPECT_EQ(RefusalOf("trainPanel/TrainButton"), "Sleeping! You must wake the gladiator.");
  // Only the stamina changes here, and the answer turns from sleeping to very tired, so exhaustion
  // takes precedence.
  man.gladiatorStats->currentStamina = 0;
  EXPECT_EQ(RefusalOf("trainPanel/TrainButton"), "Gladiator needs to rest very tired!");
}

// The wine store is shared, but the price and the potion lock are kept per man. Two gifts to the
// first cost 5 + 10 = 15 and raise his price to 20, while the second still sees 5 and an open
// potion slot.
TEST_F(GladiatorWindow, WineAndPotionBelongToEachMan) {
  Gladiator& first = RecruitGladiator({.happiness = 10});
  const Gladiator& second = RecruitGladiator();
  game.store.Set(keys::kWine, 15.0F);
  BagCell(0).Hold(&ItemNamed("Strength Potion"));
  Open(first);
  game.Do("click BrainButton\nclick Slot0\nclick Slot76\nclick GiveWineButton\nclick GiveWineButton");
  EXPECT_TRUE(game.IsShown("lootLocked"));
  EXPECT_EQ(game.Text("potionItemInfo"), "Strength +5");
  EXPECT_EQ(game.store.Get(keys::kWine), 0);
  EXPECT_GE(first.gladiatorStats->happiness, 49);
  EXPECT_EQ(RefusalOf("GiveWineButton"), "I don't have enough wine");
  EXPECT_EQ(game.Text("brainPanel/wineTxt"), "x20");

  Close();
  Open(second);
  EXPECT_FALSE(game.IsShown("lootLocked"));
  EXPECT_EQ(game.Text("brainPanel/wineTxt"), "x5");
}

TEST_F(GladiatorWindow, ClosesWhenHeIsSold) {
  Gladiator& man = RecruitGladiator();
  Open(man);
  // He is sold behind the panel's back, not through one of its buttons, so the panel must notice
  // by itself within two frames.
  man.GladiatorIsSelled();
  game.Step(2);
  EXPECT_FALSE(game.IsShown("gladiatorPanel"));
}

}  // namespace
}  // namespace lanista
