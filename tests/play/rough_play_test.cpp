#include <array>
#include <csignal>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/number_text.h"
#include "engine/store/save_file.h"
#include "play/monkey.h"
#include "support/gladiators.h"
#include "support/items.h"
#include "support/scratch_folder.h"

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer's runtime, whose headers are not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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
    all.cellsReached.insert(tally.cellsReached.begin(), tally.cellsReached.end());
    all.menuTrips += tally.menuTrips;
    all.menuReturns += tally.menuReturns;
    all.typed += tally.typed;
  }
  EXPECT_GT(all.drags, 10);
  for (const char* kind : {"bag", "chest", "second chest", "cart", "gear"}) {
    EXPECT_TRUE(all.cellsReached.contains(kind)) << kind;
  }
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

  // For each kind of value: negative, huge, unknown as an item, a quest or an emblem, not a number, of the
  // wrong type, empty, long or broken text.
  using Ints = std::numeric_limits<int>;
  const std::string longText(10'000, 'W');
  const std::array<StoredValue, 3> absurdities[] = {
      {-7, -7.5F, ""},
      {-5, -1e-30F, longText},
      {99, 99.0F, "klingon"},
      {12345, INFINITY, "\xff\xfe\xc3"},
      {Ints::max(), 3e38F, std::string("a\0b", 3)},
      {Ints::min(), -3e38F, "-1"},
      {"text", NAN, 5},
      {1.5F, 3, 2.5F},
  };
  const auto kindOf = [](const StoredValue& value) { return value.index(); };
  Rng mixing(3);
  // The last round takes each value's absurdity from a different row.
  for (size_t round = 0; round <= std::size(absurdities); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    SaveFile::Values values;
    {
      SaveFile file(path, values);
      std::set<std::string> names;
      for (const auto& [name, value] : sound) {
        const auto& row = round < std::size(absurdities) ? absurdities[round] : mixing.Pick(absurdities);
        values[name] = name == keys::kGameAlreadyStart.name ? value : row[kindOf(value)];
        names.insert(name);
      }
      ASSERT_TRUE(file.Write(values, names, true));
    }
    Game game({.saveFile = path});
    Monkey monkey(game, round);
    PlayADay(game, monkey, 300 * Soak());
    // What it saved that night loads too.
    game.Reload();
    ASSERT_TRUE(monkey.GetFree());
  }
}

// What the game may be doing when the battery gives out. Each goes on until it is killed.
void Fight(Game& game) {
  if (GladiatorManager::Instance->GetGladiatorCount() < 2) game.Answer("recruit 2");
  for (const char* line : {"strength 20", "goto warsign", "press interact", "click EnterDuelBtn",
                           "click SelectGladiator1", "click SelectGladiator2", "click duelObject1",
                           "click DuelButton", "await shown exitBattleInfo", "click exitbattlebtnButton"}) {
    game.Answer(line);
  }
  // One duel a day.
  game.Sleep();
}

void Buy(Game& game) {
  game.SetMoney(5000);
  // Room in the bag, or after a few nights nothing would be bought.
  for (Slot* cell : Inventory::Instance->slots) cell->Hold(nullptr);
  for (const char* stall : {"WeaponStall/ware", "ArmourStall/ware", "buysyringe", "buymedicine"}) {
    game.Answer(std::string("goto ") + stall);
    game.Answer("press interact");
  }
  // The stalls fill again overnight.
  game.Sleep();
}

void Drag(Game& game, Rng& random) {
  game.Answer("goto chest");
  game.Answer("press interact");
  for (int press = 0; press < 20; ++press) game.Answer("click Slot" + Plain(random.IntExclusive(0, 40)));
  game.Answer("key Escape");
}

class KilledAtAnyMoment : public testing::TestWithParam<int> {};

// Each shard kills a game of its own 50 times, or 50 times LANISTA_SOAK.
TEST_P(KilledAtAnyMoment, TheGameContinues) {
  const ScratchFolder folder;
  const std::string path = folder.File("save.db");
  {
    Game first({.saveFile = path});
    Enrich(first);
    RecruitGladiator();
    first.Sleep();
  }
  Rng moments{uint64_t(GetParam())};
  int day = 1;
  for (int kill = 0; kill < 50 * Soak(); ++kill) {
    SCOPED_TRACE(testing::Message() << "kill " << kill);
    const int doing = kill % 5;
    const auto microseconds = useconds_t(moments.IntInclusive(1, 400'000));
    const uint64_t seed = moments.Next();
    // The child ends itself in the middle of some frame, as a battery would.
    const pid_t child = fork();
    if (child == 0) {
      try {
        Game game({.seed = seed, .saveFile = path});
        Monkey monkey(game, seed);
        Rng random(seed);
        ualarm(microseconds, 0);
        while (true) {
          if (doing == 0) game.Sleep();
          if (doing == 1) Fight(game);
          if (doing == 2) Buy(game);
          if (doing == 3) Drag(game, random);
          if (doing == 4) monkey.Act();
          // A new game begun from the menu would rightly wipe the days that the test counts.
          if (game.SceneName() == "Menu") game.Reload();
        }
      } catch (...) {
        _exit(1);
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "while doing " << doing;

    Game game({.saveFile = path});
    ASSERT_FALSE(game.IsShown("saveNotice"));
    ASSERT_GE(game.store.Get(keys::kGameDay), day);
    day = game.store.Get(keys::kGameDay);
    Monkey monkey(game, uint64_t(kill));
    for (int act = 0; act < 5; ++act) {
      monkey.Act();
      if (game.SceneName() == "Menu") game.Reload();
    }
    ASSERT_TRUE(monkey.GetFree());
  }
  EXPECT_GT(day, 1 + 5 * Soak());
}

INSTANTIATE_TEST_SUITE_P(Shards, KilledAtAnyMoment, testing::Range(1, 5));

// The address sanitizer's allocator stands in for malloc's, and keeps its own count.
double BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  return double(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd);
#endif
}

TEST(RoughPlay, TripsToTheMenuLeaveMemoryFlat) {
  Game game;
  const auto inUseAfter = [&](int trips) {
    for (int trip = 0; trip < trips; ++trip) {
      game.scenes.Load("Menu");
      game.Step(2);
      game.Reload();
    }
    return BytesInUse();
  };
  const double before = inUseAfter(5);
  // The estate holds its art in memory: a count far below it would be counting something else.
  ASSERT_GT(before, 20e6);
  // Ten kilobytes a trip.
  EXPECT_NEAR(inUseAfter(50), before, 500'000);
}

}  // namespace
}  // namespace lanista
