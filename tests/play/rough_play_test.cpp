#include <csignal>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/save_file.h"
#include "play/monkey.h"
#include "support/gladiators.h"
#include "support/scratch_folder.h"

namespace lanista {
namespace {

// LANISTA_SOAK=20 makes these tests twenty times as long.
int Soak() {
  const char* times = std::getenv("LANISTA_SOAK");
  return times ? std::atoi(times) : 1;
}

void Enrich(Game& game) {
  game.SetMoney(20000);
  for (const FloatKey stock : {keys::kWood, keys::kIron, keys::kNail}) game.store.Set(stock, 300);
}

void PlayADay(Game& game, Monkey& monkey, int acts) {
  for (int i = 0; i < acts; ++i) monkey.Act();
  ASSERT_TRUE(monkey.GetFree());
  game.SleepIntoDecision();
  ASSERT_TRUE(monkey.GetFree());
}

// Plays until so many hours have passed on the estate's clock. An hour takes some fifty seconds of play.
MonkeyTally PlayHours(uint64_t seed, double hours) {
  Game game({.seed = seed, .touch = seed % 2 == 0});
  if (seed % 3 == 0) game.Do("lategame");
  Monkey monkey(game, seed);
  for (int day = 0; monkey.Tally().hours < hours && !testing::Test::HasFatalFailure(); ++day) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    Enrich(game);
    PlayADay(game, monkey, 400);
  }
  return monkey.Tally();
}

class RandomInput : public testing::TestWithParam<int> {};

// LANISTA_SOAK=10 plays ten hours.
TEST_P(RandomInput, NeverLeavesThePlayerStuckNorMakesOrLosesAnItem) {
  const MonkeyTally tally = PlayHours(uint64_t(GetParam()), Soak());
  EXPECT_GT(tally.escapes, 0);
  EXPECT_GE(tally.panels.size(), 8);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1, 5));

// Touch and the mouse, the cells, the fields and the menu: a monkey that missed one would prove nothing of
// it.
TEST(RandomInputs, ReachEveryCorner) {
  MonkeyTally all;
  // Two of them begin late in the game, when every building stands.
  for (const uint64_t seed : {5, 6, 7, 9}) {
    const MonkeyTally tally = PlayHours(seed, 2);
    all.panels.insert(tally.panels.begin(), tally.panels.end());
    all.drags += tally.drags;
    all.menuTrips += tally.menuTrips;
    all.menuReturns += tally.menuReturns;
    all.typed += tally.typed;
  }
  EXPECT_GT(all.drags, 10);
  EXPECT_GT(all.menuTrips, 0);
  EXPECT_GT(all.menuReturns, 0);
  EXPECT_GT(all.typed, 0);
  for (const char* panel : {"inventoryObj", "chestPanel", "chestPanel2", "gladiatorPanel", "marketCartPanel",
                            "blacksmithPanel", "optionsPanel", "decisionPanel", "traderPanel"}) {
    EXPECT_TRUE(all.panels.contains(panel)) << panel;
  }
}

TEST(RoughPlay, AbsurdSavesLoadAndPlayOn) {
  const ScratchFolder folder;
  const std::string path = folder.File("save.db");
  {
    Game game({.saveFile = path});
    Monkey monkey(game, 1);
    Enrich(game);
    RecruitGladiator();
    PlayADay(game, monkey, 2000);
  }
  SaveFile::Values sound;
  SaveFile(path, sound).Sync();

  using Ints = std::numeric_limits<int>;
  const std::pair<StoredValue, StoredValue> absurdities[] = {
      {-7, -7.5F}, {99, 99.0F}, {Ints::max(), 3e38F}, {Ints::min(), -3e38F}, {"text", NAN}, {1.5F, 3}};
  for (const auto& [forInts, forFloats] : absurdities) {
    SaveFile::Values values;
    {
      SaveFile file(path, values);
      std::set<std::string> names;
      for (const auto& [name, value] : sound) {
        const bool kept = name == keys::kGameAlreadyStart.name || std::holds_alternative<std::string>(value);
        values[name] = kept ? value : (std::holds_alternative<int>(value) ? forInts : forFloats);
        names.insert(name);
      }
      ASSERT_TRUE(file.Write(values, names, true));
    }
    Game game({.saveFile = path});
    Monkey monkey(game, 2);
    PlayADay(game, monkey, 300 * Soak());
  }
}

TEST(RoughPlay, AGameKilledAtAnyMomentContinues) {
  const ScratchFolder folder;
  const std::string path = folder.File("save.db");
  Game({.saveFile = path}).Sleep();
  Rng moments(1);
  int day = 1;
  for (int kills = 0; kills < 10 * Soak(); ++kills) {
    // The child ends itself in the middle of some frame, as a battery would.
    const pid_t child = fork();
    if (child == 0) {
      Game game({.seed = uint64_t(kills), .saveFile = path});
      ualarm(useconds_t(moments.IntInclusive(1, 60000)), 0);
      while (true) game.Sleep();
    }
    moments.Next();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM);

    Game game({.saveFile = path});
    ASSERT_FALSE(game.IsShown("saveNotice"));
    ASSERT_GE(game.store.Get(keys::kGameDay), day);
    day = game.store.Get(keys::kGameDay);
  }
  EXPECT_GT(day, 1);
}

TEST(RoughPlay, TripsToTheMenuLeaveMemoryFlat) {
  Game game;
  const auto inUseAfter = [&](int trips) {
    for (int trip = 0; trip < trips; ++trip) {
      game.scenes.Load("Menu");
      game.Step(2);
      game.Reload();
    }
    return double(mallinfo2().uordblks + mallinfo2().hblkhd);
  };
  const double before = inUseAfter(5);
  EXPECT_NEAR(inUseAfter(50), before, 500'000);
}

}  // namespace
}  // namespace lanista
