/*
 * Checks warnings, tips, the energy text and the save banner: how long they stay, what replaces
 * them and what they cover. Timing tests send messages and let game time pass, while the layout
 * tests open panels by script and ask UiSurvey which widgets are visible and where they lie.
 */
#include "foundation/messages/messages.h"

#include <gmock/gmock.h>

#include "drive/ui_survey.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/messages/message_managers.h"
#include "foundation/save/save_manager.h"
#include "support/game.h"

namespace lanista {
namespace {

// Goes by the animator's flag, since the label may still hold its text while the tip is away.
std::string ShownTip() {
  const ShortTipManager& tips = *ShortTipManager::Instance;
  return tips.tipAnim->GetBool("on") ? tips.tipTxt->Text() : "";
}

TEST(Messages, TheFirstWarningWinsAndLastsByLanguage) {
  Game game;
  // The first lasts one second in English, so it is still up at 0.9 and gone at 1.1; the second
  // comes while it shows and is dropped.
  Warn("Bed"_t, {.english = 1});
  Warn("Chest"_t);
  game.Wait(0.9);
  EXPECT_EQ(game.Warning(), "Bed");
  game.Wait(0.2);
  EXPECT_EQ(game.Warning(), "");

  game.store.Set(keys::kLanguage, "german");
  Warn("Bed"_t, {.english = 1});
  game.Wait(2.9);
  EXPECT_EQ(game.Warning(), "Bett");
  game.Wait(0.2);

  game.store.Set(keys::kLanguage, "latin");
  Warn("Bed"_t);
  EXPECT_EQ(game.Warning(), "");
}

std::vector<std::string> VisibleTexts(Game& game) {
  std::vector<std::string> texts;
  for (const PlacedWidget& placed : UiSurvey(game.GetWorld()).Visible())
    texts.emplace_back(placed.widget->Caption());
  return texts;
}

// The gladiator's panel reaches the foot of a small screen, where both would lie.
TEST(Messages, TheEnergyAndTheSaveBannerStayBehindAnOpenPanel) {
  Game game;
  game.display.screen = {800, 500};
  game.Do("recruit 1\npress energy\nwait 0.5");
  // Shows that the energy text is visible without the panel, so its absence below can be laid to
  // the panel.
  EXPECT_THAT(VisibleTexts(game), testing::Contains("Energy"));
  game.Do("goto Gladiator1\npress interact\npress energy\nwait 0.5");
  SaveManager::Instance->SaveGame(false);
  game.Wait(0.5);
  EXPECT_THAT(VisibleTexts(game),
              testing::AllOf(testing::Contains("Gladiator"), testing::Not(testing::Contains("Energy")),
                             testing::Not(testing::Contains("Game saved"))));
}

TEST(Messages, AWarningRisesAboveAnOpenPanelAndComesBackBelowTheHud) {
  Game game;
  game.display.screen = {800, 500};
  game.Do("goto gambling\npress interact\nclick Plus\nclick Roll\nwait 0.5");
  ASSERT_EQ(game.Warning(), "You must choose a dice");
  EXPECT_THAT(VisibleTexts(game), testing::IsSupersetOf({"You must choose a dice", "Dice"}));

  game.Do("press escape\nwait 3");
  Warn("Bed"_t);
  game.Wait(0.5);
  EXPECT_GT(game.Get<Widget>("warning").ScreenRect().position.y, 60) << "below the money and the clock";
}

// Edges that merely touch do not count: a box from 0 to 10 and one from 10 to 20 do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.position.x < b.End().x && b.position.x < a.End().x && a.position.y < b.End().y &&
         b.position.y < a.End().y;
}

// The words and buttons that the warning lies over.
std::vector<std::string> UnderTheWarning(Game& game) {
  const Widget& warning = game.Get<Widget>("warning");
  const Rect plate = warning.ScreenRect();
  std::vector<std::string> covered;
  for (const PlacedWidget& placed : UiSurvey(game.GetWorld()).Visible()) {
    // Climbs from the widget through its parents, so that the warning's own parts are not counted
    // as covered by it.
    bool own = false;
    for (const Object* up = &placed.widget->Owner(); up && !own; up = up->Parent())
      own = up == &warning.Owner();
    const bool matters = !placed.widget->Caption().empty() || dynamic_cast<const Button*>(placed.widget);
    // A button without a caption adds an empty string, which still makes the list non-empty.
    if (!own && matters && Overlap(placed.bounds, plate)) covered.emplace_back(placed.widget->Caption());
  }
  return covered;
}

TEST(Messages, AWarningCoversNoTitleCardOrButtonAndLeavesWithItsPanel) {
  struct Case {
    const char* place;
    const char* action;
  };
  const Case cases[] = {
      {"a panel as tall as the screen",
       "recruit 1\ngoto warsign\npress interact\nclick EnterDuelBtn\nclick DuelButton\nwait 0.5"},
      {"the card of a slave", "set money float 0\ngoto slave#1\npress interact\nwait 0.5"},
      {"the costs at the foot of the upgrades",
       "lategame\nset money float 0\ngoto doctore\npress interact\nclick Button1\nwait 0.5"},
  };
  for (const Case& test : cases) {
    for (const Resolution screen : {Resolution{800, 500}, Resolution{2400, 1080}}) {
      Game game;
      game.display.screen = screen;
      game.Do(test.action);
      // Without a warning on screen the check for covered widgets would mean nothing.
      ASSERT_NE(game.Warning(), "") << test.place;
      EXPECT_THAT(UnderTheWarning(game), testing::IsEmpty()) << test.place << " at " << screen.width;
    }
  }

  Game game;
  game.Do(cases[0].action);
  game.Do("press escape\nwait 0.3");
  EXPECT_EQ(game.Warning(), "") << "the duel's warning, on the board of fights";
}

TEST(Messages, ATipDuringAnothersDelayReplacesItsText) {
  Game game;
  // The first delay ends at 5 seconds and shows the newer text, so Chest is up at 5.5. The tip
  // sent then does not replace it. It is gone at 8.5, and the second delay, ending at 1 + 9 = 10,
  // shows Chest again by 10.5.
  ShowTip("Bed"_t, 5);
  game.Wait(1);
  ShowTip("Chest"_t, 9);
  game.Wait(4.5);
  ShowTip("Energy"_t, 0);
  EXPECT_EQ(ShownTip(), "Chest");
  game.Wait(3);
  EXPECT_EQ(ShownTip(), "");
  game.Wait(2);
  EXPECT_EQ(ShownTip(), "Chest");
}

}  // namespace
}  // namespace lanista
