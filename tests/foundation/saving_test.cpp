#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "foundation/save/save_manager.h"
#include "foundation/time/game_timer.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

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
  EXPECT_EQ(Game({.saveFile = path}).store.Get(keys::kGameDay), 3);
}

}  // namespace
}  // namespace lanista
