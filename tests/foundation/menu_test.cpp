/*
 * Runs the menu, the first quests and the sky through whole games and reads the results from the
 * store and the screen. The menu tests cover starting anew and a save that cannot be opened, the
 * quest tests complete steps and let time pass, and the last one moves the clock and reads the
 * light.
 */
#include <optional>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/lighting.h"
#include "estate/family/familiy_stats.h"
#include "foundation/quests/quest_steps.h"
#include "foundation/time/game_timer.h"
#include "foundation/time/sun.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

TEST(Menu, ANewGameWipesAllButTheSettingsAndOnlyOnYes) {
  Game game({}, "polish");
  game.Do(R"(press escape
             slide volumeSlider -30
             click qualityDropdown
             click Option4
             click MenuButton
             click YesBtn
             wait 1
             click StartGameButton
             click CloseSurePanel)");
  // Closing the question wiped nothing. Option4 is the fourth entry, held as quality 3 counted
  // from zero.
  EXPECT_TRUE(game.store.Has(keys::kMoney));
  EXPECT_EQ(game.display.quality, 3);
  EXPECT_NEAR(AudioOf(game.GetWorld()).MasterVolume(), -30, 1);

  game.Do(R"(click StartGameButton
             click AreYouSureStart
             wait 2
             click NextButton
             click GameStartButton)");
  // After the confirmed start the money and the sensitivity are gone, while language, quality and
  // volume stay. Icon and name were not chosen, so their defaults are stored.
  EXPECT_FALSE(game.store.Has(keys::kMoney) || game.store.Has(keys::kSensitivity));
  EXPECT_EQ(game.store.Get(keys::kLanguage), "polish");
  EXPECT_EQ(game.store.Get(keys::kQuality), "high");
  EXPECT_NEAR(game.store.Get(keys::kVolume), -30, 1);
  EXPECT_EQ(game.store.Get(keys::kSelectedIcon), 1);
  EXPECT_EQ(game.store.Get(keys::kLudusName), "Ludus");
}

TEST(Menu, ASavedGameThatCannotBeOpenedIsNamedWithWhyAndLeftAsItWas) {
  const ScratchFolder folder;
  // A plain file stands where a folder is needed, so the path beneath it cannot be opened.
  const std::string notAFolder = folder.Write("lanista", "a file");
  // The way out takes a finger as well as the mouse.
  const std::tuple<std::string, const char*, bool> cases[] = {
      {notAFolder + "/save.db", "Die Datei oder ihr Ordner ist nicht lesbar.", false},
      {folder.File("new/save.db"), "Auf dem Datenträger ist kein Platz mehr frei.", true}};
  for (const auto& [path, reason, touch] : cases) {
    SCOPED_TRACE(path);
    std::optional<FullDisk> full;
    // The disk must be full while the Driver opens its save; the reset afterwards limits the
    // failure to that moment.
    if (path.starts_with(folder.File("new"))) full.emplace();
    Driver game({.saveFile = path, .touch = touch});
    full.reset();
    game.store.Set(keys::kLanguage, "german");
    game.Step();
    EXPECT_EQ(game.Text("saveTroubleFileTxt"), path);
    EXPECT_EQ(game.Text("saveTroubleReasonTxt"), reason);
    game.Do("expect tidy\nclick saveTroublePanel/QuitGameButton");
    EXPECT_TRUE(game.scenes.IsQuitting());
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
    left.push_back(entry.path().filename());
  // The listing is recursive, so it also shows that the failed start left no folder named new.
  EXPECT_THAT(left, testing::ElementsAre("lanista"));
  EXPECT_EQ(std::filesystem::file_size(notAFolder), 6);
}

TEST(Quests, PayOnceAndCountAStepOnlyInItsOwnQuest) {
  Game game;
  game.SetMoney(0);
  game.Do("press shrink");
  for (const QuestStep& step : {quest::kBuySword, quest::kSleep, quest::kArchitect, quest::kWifeWork})
    step.Complete(game.store);
  game.Wait(1);
  // The reload must not pay the finished quest again, nor count the sword step completed while the
  // first quest was still running.
  game.Reload();
  EXPECT_EQ(game.Money(), 77);
  EXPECT_EQ(game.store.Get(keys::kQuestNumber), 2);
  EXPECT_FALSE(quest::kBuySword.IsComplete(game.store));
}

TEST(Quests, TheFirstEndsAlsoWhenTheWifeHasDiedBeforeSheWasSentToWork) {
  Game game;
  game.Get<FamiliyStats>("wife").health = 0;
  game.Do("wait 1\ngoto wife\npress interact\nexpect hidden wifePanel");
  EXPECT_EQ(game.Warning(), "Dead...");
  // The step of sending the wife to work is left out here, yet the night must still bring quest 2.
  quest::kArchitect.Complete(game.store);
  game.Sleep();
  EXPECT_EQ(game.store.Get(keys::kQuestNumber), 2);
}

TEST(Sun, StandsThroughTheMorningAndIsBackAfterTheNight) {
  Game game;
  const float morning = Sun::Instance->sunRot;
  game.Wait(5);
  EXPECT_EQ(Sun::Instance->sunRot, morning);

  GameTimer::Instance->game_Time = 20;
  game.Wait(30);
  EXPECT_GT(Sun::Instance->sunRot, morning);
  // Evening began at 20, and the stars are out by the end of the wait; sleeping puts them back to
  // 0.
  EXPECT_GT(LightingOf(game.GetWorld()).stars, 0.8F);
  game.Sleep();
  EXPECT_EQ(LightingOf(game.GetWorld()).stars, 0);
}

}  // namespace
}  // namespace lanista
