/*
 * Lets nights pass with a full disk and with a free one and compares the save banner with what was
 * written. The scope of a FullDisk object sets how long saving fails.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "drive/ui_survey.h"
#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "estate/decisions/decision_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/time/game_timer.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

// The animator's flag says whether the banner is up; of its two texts, the one for a failed save
// is taken when the other is hidden.
std::string Banner(const Game& game) {
  if (!SaveManager::Instance->gameSavedAnim->GetBool("on")) return "";
  return game.IsShown("gameSavedTxt") ? game.Text("gameSavedTxt") : game.Text("notSavedTxt");
}

TEST(Saving, TheBannerSaysEachNightWhetherTheSaveWasWritten) {
  const ScratchFolder folder;
  const std::string path = folder.File("save.db");
  {
    Game game({.saveFile = path}, "german");
    {
      // Lives for the first two nights, so the third is written.
      const FullDisk full;
      for (int night = 0; night < 2; ++night) {
        game.Sleep();
        EXPECT_EQ(Banner(game), "Nicht gespeichert: Der Datenträger ist voll") << "night " << night;
        game.Wait(3);
        EXPECT_EQ(Banner(game), "");
      }
    }
    game.Sleep();
    EXPECT_EQ(Banner(game), "Spiel gespeichert");
    EXPECT_FALSE(game.IsShown("notSavedTxt"));
    EXPECT_EQ(GameTimer::Instance->game_Day, 3);
  }
  // The earlier game has left its scope, so this one reads the day from the file. The third save
  // also carried the two nights that were not written.
  EXPECT_EQ(Game({.saveFile = path}).store.Get(keys::kGameDay), 3);
}

// A morning's story opens with the banner and hides it behind its backdrop. A night that was not saved says
// so once the story has been answered.
TEST(Saving, ANightNotSavedSaysSoAfterTheMorningsStory) {
  const ScratchFolder folder;
  Game game({.saveFile = folder.File("save.db")}, "german");
  game.store.Set(DecisionManager::kPanelCount, 1);
  game.SleepIntoDecision();
  const FullDisk full;
  game.SleepIntoDecision();
  ASSERT_TRUE(game.IsShown("decisionPanel"));
  game.Wait(3);
  game.Do("click GiveMoneyToBeggar\nwait 0.5");
  EXPECT_EQ(Banner(game), "Nicht gespeichert: Der Datenträger ist voll");
  // The flag can hold while a backdrop covers the banner, so the survey confirms that the text is
  // in sight.
  const std::vector<PlacedWidget> inSight = UiSurvey(game.GetWorld()).Visible();
  EXPECT_TRUE(std::ranges::any_of(
      inSight, [](const PlacedWidget& placed) { return placed.widget->Owner().Name() == "notSavedTxt"; }));
  game.Wait(3);
  EXPECT_EQ(Banner(game), "");
}

}  // namespace
}  // namespace lanista
